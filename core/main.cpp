// mwcore: started by mwmenu with the selector in chk.s; always ends by
// starting mwmenu again.
#include <cstdio>

#include "app/app.h"
#include "base/error.h"
#include "core/worker.h"
#include "platform/program.h"
#include "platform/terminal.h"

int main() {
  try {
    auto console = mw::openTerminal();
    return mw::RunProgram(*console, mw::WorkerFrame(mw::startProgram));
  } catch (const mw::Error& e) {
    std::fprintf(stderr, "mwcore: no terminal (error %d)\n", e.number());
    return 1;
  }
}
