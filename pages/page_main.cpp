/*
 * Describes a page program for its usage text and runs its pages on the terminal.
 */
#include "pages/page_main.h"

#include "app/terminal_main.h"
#include "pages/page_program.h"
#include "platform/program.h"

namespace mw {

int runPageMain(int argc, char** argv, const std::string& name, const std::string& summary, const PageSet& set) {
  const ProgramUsage usage{name, summary,
                           "The pages print through the system's print spooler (lp, CUPS) to the\n"
                           "default printer, or to the one named by PRINTER.\n"};
  // The set is captured by reference, so it must live until runOnTerminal returns.
  return runOnTerminal(argc, argv, usage, [&set](Console& c) { return runPageProgram(c, set, startProgram); });
}

}  // namespace mw
