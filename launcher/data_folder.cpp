/*
 * Tries the candidate folders in a fixed order and returns the first that qualifies, paired with
 * the reason that the help text prints in brackets; nothing is created here.
 */
#include "launcher/data_folder.h"

namespace mw {

std::optional<DataFolder> chooseDataFolder(const std::string& option, const LauncherEnvironment& env,
                                           const std::function<bool(const std::string&)>& isFolder) {
  if (!option.empty()) return DataFolder{option, "from --data"};
  if (!env.mealwiseData.empty()) return DataFolder{env.mealwiseData, "from MEALWISE_DATA"};
  // The one candidate looked up on disk: without isFolder, a set HOME would always win here.
  if (!env.home.empty() && isFolder(env.home + "/.mealwise"))
    return DataFolder{env.home + "/.mealwise", "the folder of an earlier version, kept"};
  // The base directory rules ignore a relative XDG_DATA_HOME.
  if (!env.xdgDataHome.empty() && env.xdgDataHome[0] == '/')
    return DataFolder{env.xdgDataHome + "/mealwise", "from XDG_DATA_HOME"};
  if (!env.home.empty()) return DataFolder{env.home + "/.local/share/mealwise", "the default"};
  return std::nullopt;
}

}  // namespace mw
