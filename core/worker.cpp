#include "core/worker.h"

#include "core/copy_meal_date.h"
#include "core/find_food_screen.h"
#include "core/meal_entry_loop.h"
#include "core/review_screen.h"
#include "core/stray_bytes.h"
#include "store/data_set_list.h"
#include "store/files.h"
#include "store/handoff.h"
#include "store/meal_file.h"
#include "ui/message_box.h"

namespace mw {

WorkerState StartUp() {
  std::string name = readListedDataSet();
  const int selector = wholeSelector(readChk().selector);
  return WorkerState{DataSet(std::move(name)), selector};
}

void Dispatch(Console& console, WorkerState& state) {
  // Each activity may write the meal file: a part of a record at its end is
  // named first. Review goes on without the cut (its writes are refused);
  // meal entry and the copy are nothing but writes.
  const bool writes = state.selector == MealEntrySelector || state.selector == CopyMealDateSelector;
  if ((writes || state.selector == MealReviewSelector) && !OfferStrayBytesAside(console, state.dataSet) && writes)
    state.dataSet.meals().requireWholeOnDisk();
  if (state.selector == MealEntrySelector) {
    // Read while the program starts, so the key that ends a date lists its
    // lines from memory. A missing file is left to the first listing.
    MealFile& meals = state.dataSet.meals();
    if (fileExists(meals.fileName())) meals.refresh();
    return MealEntryLoop(console, state.dataSet);
  }
  if (state.selector == MealReviewSelector) return ReviewScreen(console, state.dataSet);
  if (state.selector == CopyMealDateSelector) return CopyMealDate(console, state.dataSet);
  if (state.selector == FindFoodSelector) return FindFoodScreen(console, state.dataSet);
  // Every other selector runs nothing: the return step follows at once.
}

void ReturnStep(Console& console, const ProgramStarter& start) {
  MessageBox(console);
  console.screen().writeAt(12, 25, "Loading Main Module..........");
  console.flush();
  start(console, "mwmenu");
}

ProgramFrame WorkerFrame(ProgramStarter start) {
  ProgramFrame frame;
  frame.flow = [](Console& console) {
    WorkerState state = StartUp();
    Dispatch(console, state);
  };
  frame.leave = [start = std::move(start)](Console& console) { ReturnStep(console, start); };
  return frame;
}

}  // namespace mw
