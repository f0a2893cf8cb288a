#pragma once
// The command line of the mealwise command: --data DIR (or --data=DIR),
// --help, --version. Pure.
#include <string>
#include <vector>

namespace mw {

struct LauncherOptions {
  bool help = false;
  bool version = false;
  std::string data;   // "" when not given
  std::string error;  // one line when the command line is wrong; "" when it is right
};

LauncherOptions parseLauncherOptions(const std::vector<std::string>& args);

// The usage of --help, naming the data folder in use and why.
std::string launcherUsage(const std::string& folder, const std::string& why);

}  // namespace mw
