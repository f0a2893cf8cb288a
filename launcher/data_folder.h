#pragma once
// Which folder the mealwise command starts the suite in: --data DIR, else
// MEALWISE_DATA, else an existing ~/.mealwise from before, else
// $XDG_DATA_HOME/mealwise, else ~/.local/share/mealwise. Pure: the caller
// passes the environment and a way to tell whether a folder exists.
#include <functional>
#include <optional>
#include <string>

namespace mw {

struct LauncherEnvironment {
  std::string mealwiseData;  // MEALWISE_DATA; "" when not set
  std::string xdgDataHome;   // XDG_DATA_HOME
  std::string home;          // HOME
};

struct DataFolder {
  std::string path;
  std::string why;  // where the choice came from, for --help
};

// None when nothing names a folder (no option, no variable, no HOME).
std::optional<DataFolder> chooseDataFolder(const std::string& option, const LauncherEnvironment& env,
                                           const std::function<bool(const std::string&)>& isFolder);

}  // namespace mw
