#pragma once
// mwmenu, the main menu of the suite: a framed list of what the user can do.
// A choice starts its program (mwcore after writing the selector to chk.s);
// Esc leaves the suite.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "terminal/console.h"

namespace mw {

struct MenuChoice {
  std::string label;
  std::string program;
  // Written to chk.s as the second number before the program starts.
  std::optional<int> selector;
  // A choice run inside the menu itself (the food-bank screens) instead of
  // a program; the menu comes back when it returns.
  std::function<void(Console&)> run = {};
};

// The choices in the order shown; key 1 to 9 picks the first nine, and the
// letters A, B, C ... (either case) those after, in order.
std::vector<MenuChoice> MainMenuChoices();

// How the menu reaches the programs: whether one is built (present in the
// program folder) and how it is started.
struct SuitePrograms {
  std::function<bool(const std::string&)> isBuilt;
  ProgramStarter start;
};

// Draws the menu over the whole screen and runs it until Esc. A choice whose
// program is not built says so on the menu; a program that cannot be started
// shows the error screen and the menu comes back.
void RunMainMenu(Console& console, const std::vector<MenuChoice>& choices, const SuitePrograms& programs);

}  // namespace mw
