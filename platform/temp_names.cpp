/*
 * Builds temporary names that carry a process id and reads the id back.
 */
#include "platform/temp_names.h"

namespace mw {

std::string rewriteTempPrefix(const std::string& base, long pid) {
  return "." + base + ".new-" + std::to_string(pid) + "-";
}

std::string sortRamFolderPrefix(long pid) { return std::string(SortRamPrefix) + std::to_string(pid) + "-"; }

long markedProcess(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix) return 0;
  name.remove_prefix(prefix.size());
  long pid = 0;
  std::size_t i = 0;
  // Stops after ten digits, so an eleventh fails the dash test: "42-ab" gives 42, "42" gives 0.
  for (; i < name.size() && name[i] >= '0' && name[i] <= '9' && i < 10; ++i) pid = pid * 10 + (name[i] - '0');
  if (i == 0 || i >= name.size() || name[i] != '-') return 0;
  return pid;
}

}  // namespace mw
