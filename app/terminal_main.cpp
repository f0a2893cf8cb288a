/*
 * Takes a program from its command line to its own code through a row of checks, each of which can
 * end it with a status. Problems found before the console is open go to standard error, later ones
 * to the screen. The order matters: options need no terminal, and the folder is locked before the
 * screen opens.
 */
#include "app/terminal_main.h"

#include <iostream>

#include "app/error_screen.h"
#include "app/folder_guard.h"
#include "base/error.h"
#include "platform/folder_lock.h"
#include "platform/memory_reuse.h"
#include "platform/standard_streams.h"
#include "platform/terminal.h"
#include "platform/terminfo.h"

namespace mw {

std::string needsTerminalText(const std::string& name) { return name + ": needs a terminal of at least 80x25"; }

// The first problem found is the one reported; `description` is filled only once both stream
// checks have passed.
std::string terminalProblem(const std::string& name, TerminalDescription& description) {
  if (!standardStreamsAreTerminal()) return needsTerminalText(name);
  if (!hasControllingTerminal())
    return name + ": no controlling terminal (as under su -c): use su --pty or log in";
  description = describeTerminal();
  const std::string refusal = terminalRefusal(description);
  return refusal.empty() ? std::string() : name + ": " + refusal;
}

int runOnTerminal(int argc, char** argv, const ProgramUsage& usage, const std::function<int(Console&)>& program,
                  const std::function<void(Console&)>& atSuiteStart) {
  // With argc 0 there is no program name to skip, and the list is simply empty.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (auto status = handleOptions(args, usage, std::cout, std::cerr)) return *status;
  TerminalDescription description;
  if (const std::string problem = terminalProblem(usage.name, description); !problem.empty()) {
    std::cerr << problem << "\n";
    return 1;
  }
  // The lock is had before the screen opens, or the suite does not start.
  const FolderHold hold = holdDataFolder();
  // Only a lock that could not be tried properly ends here; a folder held by another suite goes on
  // to EnterDataFolder, which needs the console for its refusal.
  if (!hold.failure.empty()) {
    std::cerr << folderLockFailureText(hold) << "\n";
    return 1;
  }
  std::unique_ptr<Console> console;
  try {
    console = openTerminal(description);
  } catch (const Error&) {
    std::cerr << needsTerminalText(usage.name) << "\n";
    return 1;
  }
  // Another suite at work in this folder: leave without touching a file.
  if (!EnterDataFolder(*console, hold)) return 2;
  KeepFreedMemory();
  // SuiteStartsHere reads what EnterDataFolder stored, so it must be asked after it. The default
  // `atSuiteStart` is empty, and calling it would throw.
  if (atSuiteStart && SuiteStartsHere()) {
    try {
      atSuiteStart(*console);
    } catch (const Error& e) {
      ShowErrorScreen(*console, e.number());
      if (!e.note().empty()) ShowErrorNote(*console, e.note());
    }
  }
  return program(*console);
}

}  // namespace mw
