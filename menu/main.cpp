// mwmenu: the main menu of the suite. Every program comes back to it; Esc
// here leaves the suite and gives the terminal back as it was.
#include <cstdio>

#include "app/terminal_main.h"
#include "base/error.h"
#include "diary/conflict_merge.h"
#include "menu/main_menu.h"
#include "platform/program.h"
#include "store/files.h"

int main(int argc, char** argv) {
  const mw::ProgramUsage usage{"mwmenu", "The main menu of Mealwise, to which every program of the suite comes back."};
  return mw::runOnTerminal(
      argc, argv, usage,
      [](mw::Console& console) {
        try {
          // Keys typed before the menu is up were meant for the screen before it
          // (the key that cut an error screen short must not quit the suite or
          // start a choice the user has not seen).
          while (!console.readKey().empty()) {
          }
          const std::string folder = mw::programFolder();
          mw::SuitePrograms programs{[folder](const std::string& name) { return mw::fileExists(folder + "/" + name); },
                                     mw::startProgram};
          mw::RunMainMenu(console, mw::MainMenuChoices(), programs);
          return 0;
        } catch (const mw::Error& e) {
          std::fprintf(stderr, "mwmenu: error %d\n", e.number());
          return 1;
        }
      },
      [](mw::Console& c) { mw::MergeConflictCopies(c); });
}
