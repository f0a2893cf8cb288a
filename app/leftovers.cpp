/*
 * Finishes or settles interrupted file changes, then deletes temporary files by name in the
 * current folder and sort folders on the RAM disk by the process id in their names. Errors while
 * listing or deleting are swallowed, so they do not keep a program from starting.
 */
#include "app/leftovers.h"

#include <algorithm>
#include <vector>

#include "base/error.h"
#include "platform/disk_interface.h"
#include "platform/process_alive.h"
#include "platform/temp_names.h"
#include "store/data_set_list.h"
#include "store/food_bank.h"
#include "store/handoff.h"

namespace mw {

namespace {

// A folder that cannot be listed counts as empty, so nothing in it is removed.
std::vector<std::string> listed(const std::string& folder) {
  try {
    return disk().list(folder);
  } catch (const Error&) {
    return {};
  }
}

void removeQuietly(const std::string& path) {
  try {
    disk().removeAll(path);
  } catch (const Error&) {
    // Tried again at the next start.
  }
}

}  // namespace

FileRecovery RemoveDeadLeftovers(const std::string& ramDisk, long ownPid) {
  const FileRecovery found = RecoverFileChanges(ownPid);

  const std::vector<std::string> names = listed(".");
  std::vector<std::string> sortCopies;
  // All copy names are gathered before anything is deleted, since a .TMP may be listed ahead of
  // its .mfl. A .TMP with no matching .mfl is left alone.
  for (const std::string& n : names)
    if (n.ends_with(".mfl")) sortCopies.push_back(upperLetters(n.substr(0, n.size() - 4)) + ".TMP");
  for (const std::string& n : names) {
    const bool leftover = n == MealTempFile || n == ListTempFile || n.ends_with(".hfl.new") ||
                          n.ends_with(".dsc.new") ||
                          std::find(sortCopies.begin(), sortCopies.end(), n) != sortCopies.end();
    if (leftover) removeQuietly(n);
  }

  if (ramDisk.empty()) return found;
  for (const std::string& name : listed(ramDisk)) {
    if (name.rfind(SortRamPrefix, 0) != 0) continue;
    const long pid = markedProcess(name, SortRamPrefix);
    // A name that yields process 0 is kept. Our own id is tested first, because processAlive would
    // find this very process running.
    if (pid != 0 && (pid == ownPid || !processAlive(pid))) removeQuietly(ramDisk + "/" + name);
  }
  return found;
}

}  // namespace mw
