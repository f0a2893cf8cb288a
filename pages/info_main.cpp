// mwinfo: pages on diet and wellbeing, shown and printed on request; ends by starting mwmenu.
#include <cstdio>

#include "base/error.h"
#include "pages/page_program.h"
#include "platform/program.h"
#include "platform/terminal.h"

int main() {
  try {
    auto console = mw::openTerminal();
    return mw::runPageProgram(*console, mw::infoPageSet(), mw::startProgram);
  } catch (const mw::Error& e) {
    // No terminal to show the error screen on.
    std::fprintf(stderr, "mwinfo: error %d\n", e.number());
    return 1;
  }
}
