// mwstart: the title, the choice and care of data sets; ends by starting mwmenu
// with the chosen data set recorded in master.dat.
#include "app/terminal_main.h"
#include "diary/conflict_merge.h"
#include "platform/program.h"
#include "start/start_screens.h"

int main(int argc, char** argv) {
  const mw::ProgramUsage usage{"mwstart", "The title screen of Mealwise: choose, create and delete data sets."};
  return mw::runOnTerminal(
      argc, argv, usage,
      [](mw::Console& c) { return mw::RunStart(c, mw::dataFilePath("starter-foods.csv"), mw::startProgram); },
      [](mw::Console& c) { mw::MergeConflictCopies(c); });
}
