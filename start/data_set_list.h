#pragma once
// The list of data sets in filedata.lst: the count on the first line, then
// one quoted name per line, in the order they were added. Every rewrite goes
// through a complete, flushed filelist.tmp renamed over filedata.lst, so a
// valid list is on disk at every moment.
#include <string>
#include <vector>

namespace mw {

inline const std::string ListFile = "filedata.lst";
inline const std::string ListTempFile = "filelist.tmp";
// The list holds data sets 1 to 35.
inline constexpr int MaxDataSets = 35;
// Names typed for a new data set have 1 to 8 characters.
inline constexpr int MaxNameLength = 8;

struct DataSetList {
  std::vector<std::string> names;  // list number n is names[n - 1]
  int count() const { return static_cast<int>(names.size()); }
  // The name of list number n (1 to count).
  const std::string& entry(int n) const { return names.at(static_cast<std::size_t>(n - 1)); }
};

// Reads the count, then exactly count names. A missing file is error 53, a
// file with fewer names than its count 62, a count outside 0 to 35 error 9.
DataSetList readDataSetList();
void writeDataSetList(const DataSetList& list);

// The first list number whose name equals `name` exactly, or 0.
int FindDataSet(const DataSetList& list, const std::string& name);

}  // namespace mw
