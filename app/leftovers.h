#pragma once
// What runs that are gone left behind: each program removes it at start,
// once it holds the data folder (so no other run works in that folder).
#include <string>

namespace mw {

// In the current folder: mealtemp.tmp, filelist.tmp, the food bank's *.new
// files, the sort's copy <NAME>.TMP of a meal file <name>.mfl, and the new
// files of rewrites (".<file>.new-<pid>-...") whose run is gone; beside the
// target of each symbolic link there, that file's rewrites whose run is
// gone; on `ramDisk` (none when empty) the sort's folders whose run is gone.
// A run is gone when its process is, or when it is `ownPid`: a program
// started later in the same process (the suite hands over by exec) finds
// the earlier one ended.
void RemoveDeadLeftovers(const std::string& ramDisk, long ownPid);

}  // namespace mw
