#include "app/leftovers.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/process_alive.h"
#include "platform/temp_names.h"
#include "store/data_set_list.h"
#include "store/food_bank.h"
#include "store/handoff.h"

namespace mw {

namespace fs = std::filesystem;

namespace {

void removeQuietly(const fs::path& p) {
  std::error_code ec;
  fs::remove_all(p, ec);
}

// The new files of rewrites of `base` in `folder` whose run is gone.
void removeDeadRewrites(const fs::path& folder, const std::string& base, long ownPid) {
  const std::string prefix = "." + base + ".new-";
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const long pid = markedProcess(name, prefix);
    if (pid == ownPid || !processAlive(pid)) removeQuietly(e.path());
  }
}

}  // namespace

void RemoveDeadLeftovers(const std::string& ramDisk, long ownPid) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(".", ec)) names.push_back(e.path().filename().string());

  std::vector<std::string> sortCopies;
  for (const std::string& n : names)
    if (n.ends_with(".mfl")) sortCopies.push_back(upperLetters(n.substr(0, n.size() - 4)) + ".TMP");

  for (const std::string& n : names) {
    const bool leftover = n == MealTempFile || n == ListTempFile || n.ends_with(".hfl.new") ||
                          n.ends_with(".dsc.new") ||
                          std::find(sortCopies.begin(), sortCopies.end(), n) != sortCopies.end();
    if (leftover) {
      removeQuietly(n);
      continue;
    }
    // A data file kept elsewhere through a link is rewritten beside its target.
    if (fs::is_symlink(n, ec)) {
      const fs::path target = fs::weakly_canonical(fs::path(n), ec);
      if (!ec && target.has_parent_path()) removeDeadRewrites(target.parent_path(), target.filename().string(), ownPid);
    }
  }
  for (const std::string& n : names) {
    const std::size_t at = n.find(".new-");
    if (n.size() < 2 || n[0] != '.' || at == std::string::npos) continue;
    // Unmarked ones come from before runs were marked: gone as well.
    const long pid = markedProcess(n, n.substr(0, at + 5));
    if (pid == ownPid || !processAlive(pid)) removeQuietly(n);
  }

  if (ramDisk.empty()) return;
  for (const auto& e : fs::directory_iterator(ramDisk, ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(SortRamPrefix, 0) != 0) continue;
    const long pid = markedProcess(name, SortRamPrefix);
    if (pid != 0 && (pid == ownPid || !processAlive(pid))) removeQuietly(e.path());
  }
}

}  // namespace mw
