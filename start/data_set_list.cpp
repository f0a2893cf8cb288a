/*
 * Stores the list as a count followed by that many names, and finds a name by its place counted
 * from 1.
 */
#include "start/data_set_list.h"

#include "base/error.h"
#include "base/numbers.h"
#include "store/files.h"

namespace mw {

DataSetList readDataSetList() {
  ItemReader in(ListFile);
  const double count = in.number();
  // Checked before the count is narrowed to an integer and drives the reading loop.
  if (count < 0 || count > MaxDataSets) raise(err::IndexOutOfRange, "count in " + ListFile);
  DataSetList list;
  const int n = toInt16(count);
  for (int i = 0; i < n; ++i) list.names.push_back(in.text());
  return list;
}

void writeDataSetList(const DataSetList& list) {
  std::vector<std::vector<Item>> lines;
  lines.push_back({Item::of(static_cast<double>(list.count()))});
  for (const std::string& name : list.names) lines.push_back({Item::of(name)});
  writeItemFile(ListTempFile, lines);
  // The lines go to a second file first, so a write cut short leaves the old list in place.
  replaceFile(ListTempFile, ListFile);
}

// An exact match; the first one wins if a name is listed twice, and 0 means not found, as places
// start at 1.
int FindDataSet(const DataSetList& list, const std::string& name) {
  for (int n = 1; n <= list.count(); ++n)
    if (list.entry(n) == name) return n;
  return 0;
}

}  // namespace mw
