#pragma once
// The list of data sets in filedata.lst: the count on the first line, then
// one quoted name per line, in the order they were added. Every rewrite is a
// FileChange (alone, or with the files of a data set made or deleted), so a
// valid list is on disk at every moment.
#include <string>
#include <string_view>
#include <vector>

namespace mw {

inline const std::string ListFile = "filedata.lst";
// The list's new file in the older suite, a leftover now.
inline const std::string ListTempFile = "filelist.tmp";
// Where a damaged list is kept when the list is rebuilt.
inline const std::string DamagedListFile = "filedata.bad";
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

// The text of a list file read as a list. `problem` says, in the user's
// words, why it is not one ("" when it is): a count that is not a number or
// lies outside 0 to 35, fewer names than the count, bytes that are not text.
struct ListReading {
  DataSetList list;
  std::string problem;
  int error = 0;  // the error number that goes with the problem
};
ListReading parseDataSetList(std::string_view bytes);

// Reads the count, then exactly count names. A missing file is error 53; a
// damaged one (see above) an error whose note names filedata.lst: it is never
// taken for an empty list.
DataSetList readDataSetList();
void writeDataSetList(const DataSetList& list);
// What writeDataSetList writes, for a FileChange that writes it with others.
std::string dataSetListText(const DataSetList& list);

// Why filedata.lst is damaged, or "" when it reads as a list or is missing.
std::string dataSetListProblem();

// A new list of the data sets found in the folder (each .dsc beside its
// .hfl, by name), with the damaged list kept as filedata.bad (or
// filedata.bad2, ... when that name is taken). The list holds the first 35
// by name; the others found are `unlisted` (their files stay as they are).
struct ListRebuild {
  DataSetList list;
  std::vector<std::string> unlisted;
};
ListRebuild rebuildDataSetList();

// The first list number whose name equals `name` exactly, or 0.
int FindDataSet(const DataSetList& list, const std::string& name);

// The data set master.dat names, for mwcore and mwmenu: it must be a safe
// file name (64) and, where there is a list, one of its names (64 with a
// note naming both files), so that no file is ever made from another name.
std::string readListedDataSet();

}  // namespace mw
