// mwcore: started by mwmenu with the selector in chk.s; always ends by
// starting mwmenu again.
#include "app/app.h"
#include "app/terminal_main.h"
#include "core/worker.h"
#include "diary/conflict_merge.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  const mw::ProgramUsage usage{"mwcore", "Meal entry and meal review of Mealwise, started by its main menu (mwmenu)."};
  return mw::runOnTerminal(
      argc, argv, usage, [](mw::Console& c) { return mw::RunProgram(c, mw::WorkerFrame(mw::startProgram)); },
      [](mw::Console& c) { mw::MergeConflictCopies(c); });
}
