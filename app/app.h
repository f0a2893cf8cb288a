#pragma once
// The frame of every program of the suite: the program's flow runs under its
// one handler; any numbered error shows the program's error screen; then the
// leaving step starts the main menu. When the menu cannot be started either,
// the error screen is shown once more and the program ends with a non-zero
// status instead of trying again without end.
#include <functional>
#include <string>

#include "app/error_screen.h"
#include "terminal/console.h"

namespace mw {

// Starts a program by name and ends this one (startProgram in the programs,
// a recorder in tests); raises the error when it cannot.
using ProgramStarter = std::function<void(Console&, const std::string&)>;

struct ProgramFrame {
  // What the program does, from start-up to its last screen.
  std::function<void(Console&)> flow;
  // The leaving message and the start of mwmenu.
  std::function<void(Console&)> leave;
  // What the handler shows for an error number before it leaves.
  std::function<void(Console&, int)> errorScreen = ShowErrorScreen;
};

// Runs the frame on the console. Returns only when the leaving step returns
// (0) or fails (1, after its error screen).
int RunProgram(Console& console, const ProgramFrame& frame);

}  // namespace mw
