#include "core/worker.h"

#include "common/handoff.h"
#include "common/message_box.h"

namespace mw {

WorkerState StartUp() {
  WorkerState state;
  state.dataSet = readMasterDat();
  state.selector = readChk().selector;
  return state;
}

void Dispatch([[maybe_unused]] Console& console, [[maybe_unused]] WorkerState& state) {
  // Meal entry (22) and the review (23) each add one case here, for example
  //   if (state.selector == 22) return MealEntryLoop(console, state);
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
