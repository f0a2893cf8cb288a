#include "start/transfer.h"

#include "base/error.h"
#include "start/list_number_entry.h"
#include "store/day_notes.h"
#include "store/files.h"
#include "store/food_bank.h"
#include "store/goals.h"
#include "store/records.h"
#include "store/weight_log.h"
#include "ui/message_box.h"
#include "ui/tell_box.h"

namespace mw {

namespace {

constexpr char RuleChar = static_cast<char>(240);

// Whole records of a data-set file; opening it creates it empty when missing.
long recordCount(const std::string& file, int length) { return RecordFile(file, length).count(); }

// Record 1 to n of the source become record 1 to n of the destination; any
// records the destination holds beyond n stay.
void copyRecords(const std::string& source, const std::string& destination, int length, FileChange& change) {
  const long n = recordCount(source, length);
  const std::size_t bytes = static_cast<std::size_t>(n) * static_cast<std::size_t>(length);
  std::string content = readWholeFile(source).substr(0, bytes);
  std::string old = fileExists(destination) ? readWholeFile(destination) : std::string();
  if (old.size() > bytes) content += old.substr(bytes);
  change.put(destination, std::move(content));
}

// A file of the source data set, whole, when it has one.
void copyWhole(const std::string& source, const std::string& destination, FileChange& change) {
  if (fileExists(source)) change.put(destination, readWholeFile(source));
}

}  // namespace

std::string dataSetFile(const std::string& name, const std::string& extension) {
  if (!isSafeFileName(name)) raise(err::BadFileName, "data set name " + name);
  return name + extension;
}

void TransferFoodItems(Console& console, const DataSetList& list, FileChange& change) {
  Screen& s = console.screen();
  s.setColours(7, 1);
  s.setPrintWindow(8, 24);
  s.clear();
  s.resetPrintWindow();
  s.writeAt(8, 2, "No.  File   amt   No.  File   amt     No.   File   amt   No.  File   amt");
  s.writeAt(9, 1, std::string(80, RuleChar));

  const int sources = list.count() - 1;
  for (int n = 1; n <= sources; ++n) {
    const int group = (n - 1) / 11;
    const int row = 11 + (n - 1) % 11;
    const int col = group == 0 ? 2 : 20 * group;
    s.moveCursor(row, col);
    s.writeFormatted("## ", n);
    s.write(list.entry(n));
    const long amount = recordCount(dataSetFile(list.entry(n), ".hfl"), FoodItemRecord::Length);
    s.moveCursor(row, col + 11);
    s.write("-");
    s.writeFormatted("####", static_cast<double>(amount));
  }

  s.setColours(7, 5);
  s.writeAt(3, 55, "No.  = File number");
  s.writeAt(4, 55, "File = Filename");
  s.writeAt(5, 55, "amt  = Amount of items");
  s.writeAt(6, 55, "       in file folder.");

  s.setColours(1, 7);
  s.writeAt(23, 71, "    ");
  s.writeAt(23, 29, " Transfer Information from which file ? ");
  std::optional<int> source = ListNumberEntry(console, list.count(), sources, TransferField);
  if (!source) return;

  const std::string& from = list.entry(*source);
  const std::string& to = list.entry(list.count());
  // The source's names must belong to its items before they are copied.
  if (checkFoodBankPair(from)) TellFoodBankRebuilt(console, from);
  s.setColours(7, 1);
  MessageBox(console);
  s.writeAt(12, 27, "Transferring data.......");
  copyRecords(dataSetFile(from, ".hfl"), dataSetFile(to, ".hfl"), FoodItemRecord::Length, change);
  copyRecords(dataSetFile(from, ".dsc"), dataSetFile(to, ".dsc"), FoodNameRecord::Length, change);
  // The recipes of the copied food bank come along, so they can be opened
  // and worked out again in the new data set.
  copyWhole(dataSetFile(from, ".rcp"), dataSetFile(to, ".rcp"), change);
  // The goals go with the food bank: a new data set starts from the same plan.
  copyWhole(dataSetFile(from, GoalsExtension), dataSetFile(to, GoalsExtension), change);
  // So do the notes, as the person keeping both diaries wrote them.
  copyWhole(notesFileName(from), notesFileName(to), change);
  // And the weight log: the same person's.
  copyWhole(weightFileName(from), weightFileName(to), change);
}

}  // namespace mw
