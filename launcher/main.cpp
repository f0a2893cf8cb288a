// mealwise: the command a user types. It chooses the data folder, makes it
// when missing, and starts the suite's title program there.
#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "app/terminal_main.h"
#include "base/error.h"
#include "launcher/data_folder.h"
#include "launcher/launcher_options.h"
#include "platform/launch.h"

namespace {

// getenv gives null for an unset variable, which a std::string must not be built from; unset and
// empty therefore look the same to the caller.
std::string variable(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

}  // namespace

int main(int argc, char** argv) {
  // Skips the program name; with argc 0 the range is empty instead of starting past its end.
  const mw::LauncherOptions options =
      mw::parseLauncherOptions(std::vector<std::string>(argv + (argc > 0), argv + argc));
  if (!options.error.empty()) {
    std::cerr << options.error << "\n";
    return 2;
  }
  const mw::LauncherEnvironment env{variable("MEALWISE_DATA"), variable("XDG_DATA_HOME"), variable("HOME")};
  // Chosen before --help is answered because the usage names the folder. Having none is an error
  // only further down, so --help and --version work without HOME.
  const auto folder = mw::chooseDataFolder(options.data, env, mw::isFolder);
  if (options.help) {
    std::cout << mw::launcherUsage(folder ? folder->path : "", folder ? folder->why : "");
    return 0;
  }
  if (options.version) {
    std::cout << mw::versionLine("mealwise") << "\n";
    return 0;
  }
  if (!folder) {
    std::cerr << "mealwise: no data folder: HOME is not set (use --data DIR)\n";
    return 1;
  }
  // Checked before any folder is made, so a refused terminal leaves no new data folder behind.
  mw::TerminalDescription terminal;
  if (const std::string problem = mw::terminalProblem("mealwise", terminal); !problem.empty()) {
    std::cerr << problem << "\n";
    return 1;
  }
  try {
    mw::makeFolders(folder->path);
    mw::checkWritableFolder(folder->path);
    mw::runProgramIn(mw::suiteFolder(), "mwstart", folder->path);
  } catch (const mw::Error& e) {
    std::cerr << "mealwise: " << e.detail() << "\n";
    return 1;
  }
}
