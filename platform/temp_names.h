#pragma once
// Names of the temporary files the suite makes, and how to tell the run that
// made one: a file made while a rewrite is under way carries the process id
// ("-<pid>-" after its prefix), so that leftovers of a run that is gone can
// be removed while a live run's files stay.
#include <string>
#include <string_view>

namespace mw {

// The new content of `base` while an atomic rewrite is under way, beside the
// file it replaces: ".<base>.new-<pid>-" and six characters made unique.
std::string rewriteTempPrefix(const std::string& base, long pid);
// The sort's private folder on the RAM disk: "mealwise-sort-<pid>-" and six.
inline constexpr std::string_view SortRamPrefix = "mealwise-sort-";
std::string sortRamFolderPrefix(long pid);

// The process id marked in `name` right after `prefix`, or 0 when `name`
// does not start with the prefix and a marked id.
long markedProcess(std::string_view name, std::string_view prefix);

}  // namespace mw
