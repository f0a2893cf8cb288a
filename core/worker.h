#pragma once
// mwcore, the worker of the suite: it reads the current data set from
// master.dat and the selector from chk.s, runs one activity for that data set
// and then starts mwmenu again. Every failure takes the same road back: the
// error screen, then the return step.
#include <string>

#include "app/app.h"
#include "store/data_set.h"
#include "terminal/console.h"

namespace mw {

// What every routine of mwcore shares for the whole run.
struct WorkerState {
  DataSet dataSet;      // the one listed in master.dat, for the whole run
  int selector = 0;  // MealEntrySelector, MealReviewSelector, CopyMealDateSelector, FindFoodSelector;
                     // anything else no activity
};

// Start-up: the data-set name from master.dat, then the numbers of chk.s
// (the first is not used).
WorkerState StartUp();

// Runs the activity the selector names; returns at once for any other value.
void Dispatch(Console& console, WorkerState& state);

// The return step: "Loading Main Module.........." in the message box, then
// mwmenu is started; raises when it cannot be.
void ReturnStep(Console& console, const ProgramStarter& start);

// The whole of mwcore on a console: start-up and dispatch under the one
// handler, then the return step.
ProgramFrame WorkerFrame(ProgramStarter start);

}  // namespace mw
