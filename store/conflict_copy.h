#pragma once
// The copies a file synchroniser leaves beside a file that two machines
// changed while apart: it keeps one version under the file's own name and
// renames the other "<stem>.sync-conflict-<YYYYMMDD>-<HHMMSS>-<device>.<ext>".
// Here: telling such a copy by its name, the data files it stands for, and
// what of it the current file lacks.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

struct ConflictCopy {
  std::string copy;      // its name in the folder
  std::string original;  // the file it is a version of
  std::string when;      // "2026-12-26 02:27:50", the time the copy was made
  std::string device;    // the first characters of the other device's id
};

// The copy `fileName` stands for, or nothing when it is not a conflict copy.
std::optional<ConflictCopy> conflictCopyOf(std::string_view fileName);

// The conflict copies of the current folder whose original is a file of a
// data set, the data-set list or master.dat, in name order.
std::vector<ConflictCopy> conflictCopiesInFolder();

// The whole records of `copy` that `current` lacks, compared byte for byte,
// a record that repeats counted as often as it repeats, in the copy's order.
std::vector<std::string> missingRecords(std::string_view current, std::string_view copy, std::size_t length);

// The copy renamed to say it was seen: "<copy>.merged" when what it offered
// was taken in, "<copy>.kept" otherwise (a number added when that name is
// taken); it is not offered again.
std::string markConflictCopySeen(const ConflictCopy& copy, bool merged);

}  // namespace mw
