#pragma once
// What runs that are gone left behind: each program deals with it at start,
// once it holds the data folder (so no other run works in that folder).
#include <string>

#include "store/file_change.h"

namespace mw {

// RecoverFileChanges (store/file_change.h): a change cut short is finished
// or left whole, and the staged files of runs that are gone go. Then the
// older suite's own temporary files in the current folder go: mealtemp.tmp,
// filelist.tmp, the food bank's *.new files and the sort's copy <NAME>.TMP
// of a meal file <name>.mfl; and on `ramDisk` (none when empty) the sort's
// folders whose run is gone. What was found to tell the user is returned.
FileRecovery RemoveDeadLeftovers(const std::string& ramDisk, long ownPid);

}  // namespace mw
