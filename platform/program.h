#pragma once
// Program start: the named program is looked up in the folder that holds the
// running program (never on PATH, never in the current folder, which holds
// the user's data) and replaces the running process. The screen carries over:
// the started program finds page 0 as this one left it. A program that cannot
// be started raises 53, 75, 67 or 64 here, in the caller.
#include <string>

#include "terminal/console.h"

namespace mw {

[[noreturn]] void startProgram(Console& console, const std::string& name);

// The folder of the running program (where its companions live).
std::string programFolder();

// A data file the suite ships (the starter foods, the USDA table): beside the
// programs in the build tree, in share/mealwise of the install (the programs
// lie in lib/mealwise). The path beside the programs when neither exists.
std::string dataFilePath(const std::string& name);

// This process's id (a start keeps it: the next program has the same).
long processId();

}  // namespace mw
