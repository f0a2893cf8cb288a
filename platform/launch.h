#pragma once
// What the mealwise command does to the system: finds the suite's programs,
// makes the data folder, and starts the title program in it.
#include <string>

namespace mw {

// The folder of the suite's programs: beside the running program (the build
// tree) or ../lib/mealwise from it (an install, the command in bin/).
std::string suiteFolder();

bool isFolder(const std::string& path);

// Makes the folder and the folders above it as needed; raises on failure.
void makeFolders(const std::string& path);
// Raises err::PermissionDenied, naming the folder and the reason, when this
// user cannot make and replace files in it (a folder of the system, a
// read-only disk). Nothing is written to find out.
void checkWritableFolder(const std::string& path);

// Changes into `workFolder` and replaces this process by `folder`/`name`;
// raises (53 and the rest, as program start does) when that cannot be done.
[[noreturn]] void runProgramIn(const std::string& folder, const std::string& name, const std::string& workFolder);

}  // namespace mw
