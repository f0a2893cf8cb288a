// mwstart: the title, the choice and care of data sets; ends by starting mwmenu
// with the chosen data set recorded in master.dat.
#include <cstdio>

#include "app/folder_guard.h"
#include "base/error.h"
#include "platform/program.h"
#include "platform/terminal.h"
#include "start/launcher.h"

int main() {
  try {
    auto console = mw::openTerminal();
    // Another suite at work in this folder: leave without touching a file.
    if (!mw::HoldDataFolder(*console)) return 2;
    return mw::RunStart(*console, mw::programFolder() + "/starter-foods.csv", mw::startProgram);
  } catch (const mw::Error& e) {
    // No terminal to show the error screen on.
    std::fprintf(stderr, "mwstart: error %d\n", e.number());
    return 1;
  }
}
