// mwmore: the catalogue of further Mealwise programs, shown and printed on request; ends by starting mwmenu.
#include <cstdio>

#include "app/folder_guard.h"
#include "base/error.h"
#include "pages/page_program.h"
#include "platform/program.h"
#include "platform/terminal.h"

int main() {
  try {
    auto console = mw::openTerminal();
    // Another suite at work in this folder: leave without touching a file.
    if (!mw::HoldDataFolder(*console)) return 2;
    return mw::runPageProgram(*console, mw::morePageSet(), mw::startProgram);
  } catch (const mw::Error& e) {
    // No terminal to show the error screen on.
    std::fprintf(stderr, "mwmore: error %d\n", e.number());
    return 1;
  }
}
