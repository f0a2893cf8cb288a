#include "store/file_change.h"

#include <cstring>
#include <optional>
#include <set>
#include <sstream>

#include "base/error.h"
#include "platform/disk_interface.h"
#include "platform/process_alive.h"
#include "platform/temp_names.h"

namespace mw {

namespace {

constexpr std::string_view IntentHeader = "mealwise file change 1";
// The staged name of a file that goes.
const std::string Removed = "-";

std::string folderOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : name.substr(0, slash);
}

std::string baseOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

void removeQuietly(const std::string& name) {
  try {
    disk().removeAll(name);
  } catch (const Error&) {
    // A leftover that will not go is tried again at the next start.
  }
}

// What the intent says of one file: where its new content is staged, what
// it replaces, and how each looks when whole.
struct Entry {
  std::string staged, target;  // staged "-": the target goes
  std::uint64_t newSize = 0, newSum = 0;
  bool hadOld = false;
  std::uint64_t oldSize = 0, oldSum = 0;
};

struct Content {
  bool exists = false;
  std::uint64_t size = 0, sum = 0;
};

Content contentOf(const std::string& file) {
  Content c;
  if (!disk().exists(file)) return c;
  const std::string bytes = disk().readAll(file);
  return {true, bytes.size(), contentChecksum(bytes)};
}

std::string intentText(const std::vector<Entry>& entries) {
  std::ostringstream out;
  out << IntentHeader << "\n" << entries.size() << "\n";
  for (const Entry& e : entries) {
    out << e.staged << "\t" << e.target << "\t";
    if (e.staged == Removed)
      out << "-\t-\t";
    else
      out << e.newSize << "\t" << e.newSum << "\t";
    if (e.hadOld)
      out << e.oldSize << "\t" << e.oldSum << "\n";
    else
      out << "-\t-\n";
  }
  out << "end\n";
  return out.str();
}

std::optional<std::uint64_t> numberOf(const std::string& text) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return n;
}

// The entries of a whole intent; none when it is not whole.
std::optional<std::vector<Entry>> parseIntent(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != IntentHeader || !std::getline(in, line)) return std::nullopt;
  const auto count = numberOf(line);
  if (!count || *count == 0 || *count > 64) return std::nullopt;
  std::vector<Entry> entries;
  for (std::uint64_t i = 0; i < *count; ++i) {
    if (!std::getline(in, line)) return std::nullopt;
    std::vector<std::string> fields;
    std::istringstream f(line);
    for (std::string field; std::getline(f, field, '\t');) fields.push_back(field);
    if (fields.size() != 6 || fields[0].empty() || fields[1].empty()) return std::nullopt;
    Entry e{fields[0], fields[1]};
    if (e.staged != Removed) {
      const auto newSize = numberOf(fields[2]), newSum = numberOf(fields[3]);
      if (!newSize || !newSum) return std::nullopt;
      e.newSize = *newSize;
      e.newSum = *newSum;
    } else if (fields[2] != "-" || fields[3] != "-") {
      return std::nullopt;
    }
    if (fields[4] != "-" || fields[5] != "-") {
      const auto oldSize = numberOf(fields[4]), oldSum = numberOf(fields[5]);
      if (!oldSize || !oldSum) return std::nullopt;
      e.hadOld = true;
      e.oldSize = *oldSize;
      e.oldSum = *oldSum;
    }
    entries.push_back(std::move(e));
  }
  if (!std::getline(in, line) || line != "end" || std::getline(in, line)) return std::nullopt;
  return entries;
}

void syncFoldersOf(const std::vector<std::string>& files, bool skipCurrent) {
  std::set<std::string> done;
  for (const std::string& file : files) {
    const std::string folder = folderOf(file);
    if ((skipCurrent && folder == ".") || !done.insert(folder).second) continue;
    disk().syncFolder(file);
  }
}

// Finishes or leaves the change the intent records, and removes the intent.
FileRecovery recoverIntent() {
  FileRecovery found;
  if (!disk().exists(FileChangeIntent)) return found;
  const auto entries = parseIntent(disk().readAll(FileChangeIntent));
  if (!entries) {
    // Written whole before any rename, so no rename followed a damaged one;
    // its staged files are leftovers. Only something else could have
    // spoilt it, so it is kept, under a name no start reads again.
    disk().replace(FileChangeIntent, DamagedFileChangeIntent);
    found.leftAsTheyWere.push_back(DamagedFileChangeIntent);
    found.why = "its record " + FileChangeIntent + " is damaged.";
    return found;
  }
  std::vector<std::string> targets;
  for (const Entry& e : *entries) {
    targets.push_back(e.target);
    if (found.why.empty()) {
      const Content now = contentOf(e.target);
      const bool isOld = e.hadOld ? now.exists && now.size == e.oldSize && now.sum == e.oldSum : !now.exists;
      if (e.staged == Removed) {
        if (now.exists && !isOld) found.why = e.target + " has changed since.";
        continue;
      }
      const bool isNew = now.exists && now.size == e.newSize && now.sum == e.newSum;
      if (disk().exists(e.staged)) {
        const Content staged = contentOf(e.staged);
        if (staged.size != e.newSize || staged.sum != e.newSum)
          found.why = "the new " + baseOf(e.target) + " is not complete.";
        else if (!isOld && !isNew)
          found.why = e.target + " has changed since.";
      } else if (!isNew) {
        found.why = "the new " + baseOf(e.target) + " is missing.";
      }
    }
  }
  if (!found.why.empty()) {
    for (const Entry& e : *entries)
      if (e.staged != Removed && disk().exists(e.staged)) removeQuietly(e.staged);
    disk().remove(FileChangeIntent);
    found.leftAsTheyWere = targets;
    return found;
  }
  bool moved = false;
  for (const Entry& e : *entries) {
    const std::string& done = e.staged == Removed ? e.target : e.staged;
    if (!disk().exists(done) && !disk().isLink(done)) continue;  // renamed or removed before the cut
    if (e.staged == Removed)
      disk().remove(e.target);
    else
      disk().moveOver(e.staged, e.target);
    moved = true;
  }
  syncFoldersOf(targets, false);
  disk().remove(FileChangeIntent);
  // Cut after its last rename, the change was already whole: nothing to say.
  if (moved) found.finished = targets;
  return found;
}

// The rewrites' new files of `base` in `folder` (all of them when `base` is
// empty) whose run is gone.
void removeDeadRewrites(const std::string& folder, const std::string& base, long ownPid) {
  std::vector<std::string> names;
  try {
    names = disk().list(folder);
  } catch (const Error&) {
    return;  // a folder that cannot be read holds nothing to remove
  }
  const std::string path = folder == "." ? "" : folder + "/";
  for (const std::string& n : names) {
    const std::size_t at = n.find(".new-");
    if (n.size() < 2 || n[0] != '.' || at == std::string::npos) continue;
    if (!base.empty() && n.compare(1, at - 1, base) != 0) continue;
    // Unmarked ones come from before runs were marked: gone as well.
    const long pid = markedProcess(n, n.substr(0, at + 5));
    if (pid == ownPid || !processAlive(pid)) removeQuietly(path + n);
  }
}

std::vector<std::string> wrapped(const std::vector<std::string>& names) {
  std::vector<std::string> lines{""};
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string item = names[i] + (i + 1 < names.size() ? "," : ".");
    if (!lines.back().empty() && lines.back().size() + 1 + item.size() > 46) lines.emplace_back();
    lines.back() += (lines.back().empty() ? "" : " ") + item;
  }
  return lines;
}

}  // namespace

std::uint64_t contentChecksum(std::string_view bytes) {
  // Four lanes of eight bytes a step, so that the multiplications overlap:
  // the food bank's 1.1 MB sums in about a tenth of a millisecond.
  constexpr std::uint64_t Prime = 0xFF51AFD7ED558CCDULL;
  std::uint64_t lane[4] = {0x9E3779B97F4A7C15ULL ^ bytes.size(), 0xC2B2AE3D27D4EB4FULL, 0x165667B19E3779F9ULL,
                           0x27D4EB2F165667C5ULL};
  const auto mix = [](std::uint64_t h, std::uint64_t w) {
    h = (h ^ w) * Prime;
    return h ^ (h >> 32);
  };
  std::size_t i = 0;
  for (; i + 32 <= bytes.size(); i += 32) {
    std::uint64_t w[4];
    std::memcpy(w, bytes.data() + i, 32);
    for (int k = 0; k < 4; ++k) lane[k] = mix(lane[k], w[k]);
  }
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, bytes.data() + i, 8);
    lane[0] = mix(lane[0], w);
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
  std::uint64_t h = mix(lane[0], tail);
  for (int k = 1; k < 4; ++k) h = mix(h, lane[k]);
  h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ULL;
  return h ^ (h >> 33);
}

FileChange& FileChange::put(const std::string& file, std::string content) {
  parts_.push_back({file, std::move(content)});
  return *this;
}

FileChange& FileChange::remove(const std::string& file) {
  parts_.push_back({file, {}, true});
  return *this;
}

void FileChange::make(const std::function<void(std::size_t)>& afterRename) {
  if (parts_.empty()) return;
  // A change of this run that stopped half way goes first: this one starts
  // from the files it left.
  recoverIntent();
  DiskInterface& d = disk();
  std::vector<std::string> targets;
  for (const Part& p : parts_) {
    if (p.file.find_first_of("\t\r\n") != std::string::npos) raise(err::BadFileName, "file name " + p.file);
    // A link goes itself; new content goes to the file it stands for.
    targets.push_back(p.removed ? p.file : d.target(p.file));
  }
  std::vector<std::string> staged;
  const auto removeStaged = [&] {
    for (const std::string& s : staged)
      if (s != Removed) removeQuietly(s);
  };
  // One file is flushed as it is written; several are written first and
  // flushed together with the intent, so that their writing overlaps.
  const bool single = parts_.size() == 1;
  try {
    for (const Part& p : parts_) staged.push_back(p.removed ? Removed : d.stage(p.file, p.content, single));
  } catch (...) {
    removeStaged();
    throw;
  }
  const auto renameOne = [&](std::size_t i) {
    if (staged[i] != Removed)
      d.moveOver(staged[i], targets[i]);
    else if (d.exists(targets[i]) || d.isLink(targets[i]))
      d.remove(targets[i]);
  };

  if (single) {
    try {
      renameOne(0);
    } catch (...) {
      removeStaged();
      throw;
    }
    d.syncFolder(targets[0]);
    if (afterRename) afterRename(0);
    return;
  }

  std::vector<Entry> entries;
  std::string intent;
  bool intentPlaced = false;
  try {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      const Content old = contentOf(targets[i]);
      const bool removed = staged[i] == Removed;
      entries.push_back({staged[i], targets[i], removed ? 0 : parts_[i].content.size(),
                         removed ? 0 : contentChecksum(parts_[i].content), old.exists, old.size, old.sum});
    }
    intent = d.stage(FileChangeIntent, intentText(entries), false);
    // Every staged file and the intent on the disk, and their names in
    // their folders, before the first rename.
    std::vector<std::string> stagedFiles;
    for (const std::string& s : staged)
      if (s != Removed) stagedFiles.push_back(s);
    for (const std::string& s : stagedFiles) d.flushFile(s);
    d.flushFile(intent);
    syncFoldersOf(stagedFiles, true);
    d.moveOver(intent, FileChangeIntent);
    intentPlaced = true;
    d.syncFolder(FileChangeIntent);
  } catch (...) {
    removeStaged();
    if (intentPlaced || !intent.empty()) removeQuietly(intentPlaced ? FileChangeIntent : intent);
    throw;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    renameOne(i);
    if (afterRename) afterRename(i);
  }
  syncFoldersOf(targets, false);
  // The renames last now: an intent that outlived a power cut finds its
  // change done and goes.
  d.remove(FileChangeIntent);
}

void changeFile(const std::string& file, std::string_view content) {
  FileChange change;
  change.put(file, std::string(content));
  change.make();
}

std::vector<std::string> FileRecovery::message() const {
  std::vector<std::string> lines;
  if (empty()) return lines;
  lines.push_back("A change cut short when Mealwise last");
  if (!finished.empty()) {
    lines.push_back("stopped has now been finished:");
    for (const std::string& l : wrapped(finished)) lines.push_back(l);
    return lines;
  }
  lines.push_back("stopped could not be finished:");
  lines.push_back(why.substr(0, 46));
  lines.push_back("Look at these files before you go on:");
  for (const std::string& l : wrapped(leftAsTheyWere)) lines.push_back(l);
  return lines;
}

FileRecovery FinishCutShortChange() { return recoverIntent(); }

FileRecovery RecoverFileChanges(long ownPid) {
  FileRecovery found;
  try {
    found = recoverIntent();
  } catch (const Error& e) {
    // The intent and its staged files stay for a later start; every change
    // of this run refuses until then (FileChange::make finishes it first).
    found.leftAsTheyWere = {FileChangeIntent};
    found.why = "error " + std::to_string(e.number()) + " stopped it; it is kept.";
    return found;
  }
  removeDeadRewrites(".", "", ownPid);
  // A data file kept elsewhere through a link is rewritten beside its target.
  std::vector<std::string> names;
  try {
    names = disk().list(".");
  } catch (const Error&) {
  }
  for (const std::string& n : names) {
    if (!disk().isLink(n)) continue;
    try {
      const std::string target = disk().target(n);
      if (folderOf(target) != ".") removeDeadRewrites(folderOf(target), baseOf(target), ownPid);
    } catch (const Error&) {
      // A loop of links leads to no file of a rewrite.
    }
  }
  return found;
}

}  // namespace mw
