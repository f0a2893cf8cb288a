/*
 * Reads, checks, writes and rebuilds the numbered list of data sets. parseDataSetList judges bytes
 * without touching the disk and reports trouble in its result; readDataSetList turns that into an
 * error, while dataSetListProblem only hands the reason back. The text written comes from
 * dataSetListText, so a list written alone and one written within a larger change look the same.
 * readListedDataSet checks the name in master.dat against the list.
 */
#include "store/data_set_list.h"

#include "base/error.h"
#include "base/numbers.h"
#include "store/data_set_files.h"
#include "store/file_change.h"
#include "store/files.h"
#include "store/handoff.h"
#include "store/line_file.h"

namespace mw {

namespace {

// Text is printable characters, tabs and line ends; code 26 ends a text
// file of the old systems.
bool isTextByte(unsigned char c) { return c >= 32 ? c != 127 : (c == '\r' || c == '\n' || c == '\t' || c == 26); }

std::string damagedNote(const std::string& problem) {
  return "The list of files " + ListFile + " is damaged:\n" + problem + "\nIt has not been changed.";
}

}  // namespace

ListReading parseDataSetList(std::string_view bytes) {
  ListReading r;
  for (char c : bytes)
    if (!isTextByte(static_cast<unsigned char>(c))) return {{}, "it holds bytes that are not text.", err::InputPastEnd};
  ItemReader in = ItemReader::fromText(std::string(bytes));
  if (in.atEnd()) return {{}, "it is empty.", err::InputPastEnd};
  const std::string countText = in.text();
  bool digits = !countText.empty();
  for (char c : countText) digits = digits && c >= '0' && c <= '9';
  if (!digits) {
    // A sign is a number all the same, only one no list can have.
    if (countText.size() > 1 && countText[0] == '-') return {{}, "its count is below 0.", err::IndexOutOfRange};
    return {{}, "its first line is not a count.", err::InputPastEnd};
  }
  // At most two digits reach the comparison by value: "35" passes, "36" fails on its value and
  // "007" on its length.
  if (countText.size() > 2 || textToNumber(countText) > MaxDataSets)
    return {{}, "its count is above 35.", err::IndexOutOfRange};
  const int count = static_cast<int>(textToNumber(countText));
  // Stops at the count: text after the last counted name is ignored.
  for (int i = 0; i < count; ++i) {
    if (in.atEnd())
      return {{},
              "it holds " + std::to_string(i) + " names for a count of " + std::to_string(count) + ".",
              err::InputPastEnd};
    r.list.names.push_back(in.text());
  }
  return r;
}

DataSetList readDataSetList() {
  ListReading r = parseDataSetList(readWholeFile(ListFile));
  if (!r.problem.empty()) raiseNoted(r.error, damagedNote(r.problem));
  return r.list;
}

std::string dataSetListText(const DataSetList& list) {
  std::vector<std::vector<Item>> lines;
  lines.push_back({Item::of(static_cast<double>(list.count()))});
  for (const std::string& name : list.names) lines.push_back({Item::of(name)});
  return itemFileText(lines);
}

void writeDataSetList(const DataSetList& list) { changeFile(ListFile, dataSetListText(list)); }

std::string dataSetListProblem() {
  if (!fileExists(ListFile)) return {};
  return parseDataSetList(readWholeFile(ListFile)).problem;
}

ListRebuild rebuildDataSetList() {
  ListRebuild found;
  // The names come sorted, so with 37 found the first 35 are listed and the last 2 go to
  // `unlisted`.
  for (std::string& name : dataSetsInFolder())
    (found.list.count() < MaxDataSets ? found.list.names : found.unlisted).push_back(std::move(name));
  // The damaged list has to be kept before writeDataSetList puts the new one under the same name.
  if (fileExists(ListFile)) keepDamagedCopy(ListFile, DamagedListFile);
  writeDataSetList(found.list);
  return found;
}

int FindDataSet(const DataSetList& list, const std::string& name) {
  for (int n = 1; n <= list.count(); ++n)
    if (list.entry(n) == name) return n;
  return 0;
}

std::string readListedDataSet() {
  std::string name = readMasterDat();
  // Where there is no list file, the name from master.dat is returned without this check; a
  // damaged list raises in readDataSetList before the name is looked up.
  if (fileExists(ListFile) && FindDataSet(readDataSetList(), name) == 0)
    raiseNoted(err::BadFileName, MasterFile + " names \"" + name + "\", which is not\non the list in " + ListFile +
                                     ".\nChoose a file in mwstart.");
  return name;
}

}  // namespace mw
