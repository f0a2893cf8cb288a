#pragma once
// The run of mwstart: the title, the chooser and its keys, and LaunchMenu,
// which records the current data set in master.dat. Failures are not caught
// here: they go to the program's one handler.
#include <string>

#include "app/app.h"
#include "terminal/console.h"

namespace mw {

enum class StartEnd {
  StartMenu,   // master.dat names the current data set; mwmenu is to start
  LeaveSuite,  // Esc with no data set open: the suite ends here
};

// `starterFoods` is the CSV file of the starter food bank for a first run.
StartEnd RunStartScreens(Console& console, const std::string& starterFoods);

// The whole program under its one handler: any failure shows the error
// screen; then mwmenu is started through `start`, except when the user left
// the suite. Returns the program's exit status.
int RunStart(Console& console, const std::string& starterFoods, const ProgramStarter& start);

// "Please hold on" in the message box, then master.dat holds `current`.
void LaunchMenu(Console& console, const std::string& current);

}  // namespace mw
