#include "app/app.h"

#include <new>

#include "base/error.h"

namespace mw {

namespace {

// Runs one step; a numbered error (or exhausted memory, error 7) shows the
// error screen. True when the step ended without an error.
bool guarded(Console& console, const ProgramFrame& frame, const std::function<void(Console&)>& step) {
  int number = 0;
  try {
    step(console);
    return true;
  } catch (const Error& e) {
    number = e.number();
  } catch (const std::bad_alloc&) {
    number = err::OutOfMemory;
  }
  frame.errorScreen(console, number);
  return false;
}

}  // namespace

int RunProgram(Console& console, const ProgramFrame& frame) {
  if (frame.flow) guarded(console, frame, frame.flow);
  return guarded(console, frame, frame.leave) ? 0 : 1;
}

}  // namespace mw
