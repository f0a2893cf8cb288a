// mwcore: started by mwmenu with the selector in chk.s; always ends by
// starting mwmenu again.
#include <cstdio>

#include "app/app.h"
#include "app/folder_guard.h"
#include "base/error.h"
#include "core/worker.h"
#include "platform/program.h"
#include "platform/terminal.h"

int main() {
  try {
    auto console = mw::openTerminal();
    // Another suite at work in this folder: leave without touching a file.
    if (!mw::HoldDataFolder(*console)) return 2;
    return mw::RunProgram(*console, mw::WorkerFrame(mw::startProgram));
  } catch (const mw::Error& e) {
    std::fprintf(stderr, "mwcore: no terminal (error %d)\n", e.number());
    return 1;
  }
}
