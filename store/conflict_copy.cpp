/*
 * Recognises conflict copies by name alone and works out which of their records the current file
 * does not hold. conflictCopiesInFolder passes each file name of the folder to conflictCopyOf and
 * keeps those whose rebuilt original name passes mergedKind. missingRecords compares contents
 * handed to it as bytes and reads no file itself. markConflictCopySeen renames a copy, and the new
 * ending is what keeps it out of the next listing.
 */
#include "store/conflict_copy.h"

#include <algorithm>
#include <map>

#include "base/error.h"
#include "platform/disk_interface.h"
#include "store/data_set_list.h"
#include "store/day_notes.h"
#include "store/files.h"
#include "store/goals.h"
#include "store/handoff.h"
#include "store/weight_log.h"

namespace mw {

namespace {

constexpr std::string_view Marker = ".sync-conflict-";

bool digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// all_of holds for an empty range, so the separate test is what refuses a name whose time is
// followed by "-.mfl", with no device between the dash and the dot.
bool deviceId(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

// Whether `name` is one of the files a conflict copy is merged into.
bool mergedKind(const std::string& name) {
  if (name == ListFile || name == MasterFile) return true;
  for (const char* ext : {".mfl", ".hfl", ".dsc", ".rcp"})
    if (name.size() > 4 && name.ends_with(ext)) return true;
  for (const std::string& ext : {GoalsExtension, NotesExtension, WeightExtension})
    if (name.size() > ext.size() && name.ends_with(ext)) return true;
  return false;
}

}  // namespace

std::optional<ConflictCopy> conflictCopyOf(std::string_view fileName) {
  const std::size_t at = fileName.find(Marker);
  if (at == std::string_view::npos || at == 0) return std::nullopt;
  const std::string_view stem = fileName.substr(0, at);
  std::string_view rest = fileName.substr(at + Marker.size());
  // <YYYYMMDD>-<HHMMSS>-<device>[.<ext>]
  if (rest.size() < 17 || rest[8] != '-' || rest[15] != '-') return std::nullopt;
  const std::string_view date = rest.substr(0, 8), time = rest.substr(9, 6);
  if (!digits(date) || !digits(time)) return std::nullopt;
  // Drops 8 date digits, 6 time digits and two dashes; the length test above guarantees that at
  // least one character is left.
  rest.remove_prefix(16);
  const std::size_t dot = rest.find('.');
  const std::string_view device = rest.substr(0, dot);
  if (!deviceId(device)) return std::nullopt;
  ConflictCopy c;
  c.copy = std::string(fileName);
  c.original = std::string(stem);
  if (dot != std::string_view::npos) {
    // A name without a dot here gives an original without an extension, but a dot with nothing
    // after it is refused.
    if (dot + 1 >= rest.size()) return std::nullopt;
    c.original += "." + std::string(rest.substr(dot + 1));
  }
  if (!isSafeFileName(c.original)) return std::nullopt;
  c.when = std::string(date.substr(0, 4)) + "-" + std::string(date.substr(4, 2)) + "-" +
           std::string(date.substr(6, 2)) + " " + std::string(time.substr(0, 2)) + ":" +
           std::string(time.substr(2, 2)) + ":" + std::string(time.substr(4, 2));
  c.device = std::string(device);
  return c;
}

std::vector<ConflictCopy> conflictCopiesInFolder() {
  std::vector<ConflictCopy> found;
  for (const std::string& name : disk().listFiles(".")) {
    auto c = conflictCopyOf(name);
    if (c && mergedKind(c->original)) found.push_back(std::move(*c));
  }
  std::sort(found.begin(), found.end(), [](const ConflictCopy& a, const ConflictCopy& b) { return a.copy < b.copy; });
  return found;
}

// Each record of the copy uses up one equal record of `current`; those that find none left are
// returned. `length` must be above 0, or the loops never advance, and trailing bytes short of a
// whole record are left out. With length 1, current "AAB" and copy "ABAAC", the third A and the C
// are returned.
std::vector<std::string> missingRecords(std::string_view current, std::string_view copy, std::size_t length) {
  std::map<std::string_view, long> held;
  for (std::size_t at = 0; at + length <= current.size(); at += length) ++held[current.substr(at, length)];
  std::vector<std::string> missing;
  for (std::size_t at = 0; at + length <= copy.size(); at += length) {
    const std::string_view r = copy.substr(at, length);
    auto it = held.find(r);
    if (it != held.end() && it->second > 0)
      --it->second;
    else
      missing.emplace_back(r);
  }
  return missing;
}

std::string markConflictCopySeen(const ConflictCopy& copy, bool merged) {
  const std::string base = copy.copy + (merged ? ".merged" : ".kept");
  std::string name = base;
  // Numbering starts at 2: after ".merged" come ".merged.2" and ".merged.3". conflictCopyOf then
  // gives an original such as "x.mfl.merged", which mergedKind turns down.
  for (int n = 2; fileExists(name); ++n) name = base + "." + std::to_string(n);
  renameFile(copy.copy, name);
  return name;
}

}  // namespace mw
