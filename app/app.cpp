#include "app/app.h"

#include <new>

#include "base/error.h"

namespace mw {

namespace {

// Runs one step; a numbered error (or exhausted memory, error 7) shows the
// error screen. True when the step ended without an error.
bool guarded(Console& console, const ProgramFrame& frame, const std::function<void(Console&)>& step) {
  int number = 0;
  std::string note;
  try {
    step(console);
    return true;
  } catch (const Error& e) {
    number = e.number();
    note = e.note();
  } catch (const std::bad_alloc&) {
    number = err::OutOfMemory;
  }
  if (!note.empty()) {
    try {
      ShowErrorNote(console, note);
    } catch (const Error&) {
      // No keyboard left to read: the error screen follows all the same.
    }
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
