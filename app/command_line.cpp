/*
 * Turns the arguments into either a finished answer, with its text written to the given streams
 * and an exit status returned, or leave to start; ending the process is left to the caller.
 */
#include "app/command_line.h"

#ifndef MW_VERSION
// Has to stay a string literal, because versionLine joins it to the literal before it.
#define MW_VERSION "0"
#endif

namespace mw {

std::string versionLine(const std::string& name) { return name + " (Mealwise) " MW_VERSION; }

std::string usageText(const ProgramUsage& usage) {
  std::string t = "Usage: " + usage.name + " [--help] [--version]\n" + usage.summary + "\n";
  if (!usage.details.empty()) t += "\n" + usage.details;
  t += "\nIt works in the current folder, which holds the data sets and the files\n"
       "the programs hand to one another. The suite is started with the mealwise\n"
       "command, which chooses the data folder.\n"
       "\n  --help     show this text and exit\n  --version  show the version and exit\n";
  return t;
}

std::optional<int> handleOptions(const std::vector<std::string>& args, const ProgramUsage& usage, std::ostream& out,
                                 std::ostream& err) {
  // Each branch returns, so only the first argument counts: "--version --help" prints the version,
  // and "x --help" is refused with 2.
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      out << usageText(usage);
      return 0;
    }
    if (a == "--version") {
      out << versionLine(usage.name) << "\n";
      return 0;
    }
    // Searching back from position 0 can match only there, so this tests the first character; an
    // empty argument is "unexpected".
    err << usage.name << ": " << (a.rfind('-', 0) == 0 ? "unknown option '" : "unexpected argument '") << a << "' (try "
        << usage.name << " --help)\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace mw
