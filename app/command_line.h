#pragma once
// The options every program of the suite takes, handled before anything is
// drawn or any file is touched: --help prints the usage, --version the
// version, both on standard output with status 0; any other argument is a
// one-line error on standard error with status 2.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mw {

struct ProgramUsage {
  std::string name;          // "mwcore"
  std::string summary;       // one line: what the program is
  std::string details = {};  // further paragraphs of the usage, "" for none
  // (every usage also says that the program works in the current folder)
};

// "<name> (Mealwise) <version>".
std::string versionLine(const std::string& name);

// The whole usage text of --help.
std::string usageText(const ProgramUsage& usage);

// The exit status when the arguments (without the program name) end the
// program here; none when the program is to start.
std::optional<int> handleOptions(const std::vector<std::string>& args, const ProgramUsage& usage, std::ostream& out,
                                 std::ostream& err);

}  // namespace mw
