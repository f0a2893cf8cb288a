#pragma once
// The start of every full-screen program of the suite: its options first
// (nothing drawn, no file touched), then the terminal, then the program.
// Without a terminal on standard input and output, without a controlling
// terminal, or on a terminal whose description lacks what the screens need
// (cursor addressing: TERM=dumb), the program says so in one sentence and
// ends with status 1, before it draws anything. A folder that another suite
// holds ends it with status 2 after the refusal (see folder_guard.h).
#include <functional>

#include "app/command_line.h"
#include "terminal/console.h"
#include "terminal/terminal_description.h"

namespace mw {

// `atSuiteStart` runs before the program when this is the first program of
// its suite (the conflict copies of a synchronised folder are merged there);
// an error in it is shown and the program goes on.
int runOnTerminal(int argc, char** argv, const ProgramUsage& usage, const std::function<int(Console&)>& program,
                  const std::function<void(Console&)>& atSuiteStart = {});

// "<name>: needs a terminal of at least 80x25".
std::string needsTerminalText(const std::string& name);

// The one line that says why `name` cannot show its screens here, or "" when
// it can; `description` gets the terminal's description.
std::string terminalProblem(const std::string& name, TerminalDescription& description);

}  // namespace mw
