/*
 * Draws the list of data sets with a legend that depends on whether one is open, and reads a
 * number from the field above it. ShowChooser() hands back the list it drew, so that its caller
 * can match a typed number to the same entries. ChooserNumberEntry() only echoes and converts; the
 * caller checks the range and calls ClearChooserNumber() when the number is refused.
 */
#include "start/chooser.h"

#include <algorithm>

#include "base/numbers.h"
#include "terminal/keys.h"

namespace mw {

namespace {
constexpr int FieldRow = 9;
constexpr int FieldCol = 65;
}  // namespace

EntryPlace ChooserEntryPlace(int number, int count) {
  // Number 20 of 30 falls in column 3 (19 / 6) and lands at row 17, column 50. Number 35 of 35, at
  // seven to a column, falls in column 4 and lands at row 22, column 65.
  const int perColumn = count > 30 ? 7 : 6;
  const int column = std::min((number - 1) / perColumn, 4);
  return {16 + (number - 1) - column * perColumn, 5 + 15 * column};
}

DataSetList ShowChooser(Console& console, const std::string& current) {
  Screen& s = console.screen();
  s.setPrintWindow(11, 22);
  s.setColours(7, 5);
  s.clear();
  s.resetPrintWindow();
  DataSetList list = readDataSetList();
  if (!current.empty() && list.count() > 0) {
    s.writeAt(12, 5, "File is now open for : " + current);
    s.writeAt(14, 5, "<ENTER> for same    File # to open    <INS> to add    <DEL> to delete.");
  } else if (list.count() == 0) {
    s.writeAt(12, 5, "No file is open now, and there is none to choose.");
    s.writeAt(14, 5, "<INS> to add a file    <ESC> to leave Mealwise.");
  } else {
    s.writeAt(12, 5, "No file is open now.");
    s.writeAt(14, 5, "File # to open    <INS> to add    <DEL> to delete    <ESC> to leave.");
  }
  for (int n = 1; n <= list.count(); ++n) {
    EntryPlace p = ChooserEntryPlace(n, list.count());
    s.moveCursor(p.row, p.col);
    s.writeFormatted("##. ", n);
    s.write(list.entry(n));
  }
  // Last, because drawing the entries moves the cursor away from the field.
  ClearChooserNumber(console);
  return list;
}

void ClearChooserNumber(Console& console) {
  Screen& s = console.screen();
  s.writeAt(FieldRow, FieldCol, "    ", 1, 7);
  s.moveCursor(FieldRow, FieldCol + 1);
}

int ChooserNumberEntry(Console& console, const std::string& digit, int count) {
  Screen& s = console.screen();
  s.writeAt(FieldRow, FieldCol + 1, digit, 1, 7);
  // With nine entries or fewer a second digit could not name one, so no further key is awaited.
  if (count <= 9) return static_cast<int>(textToNumber(digit));
  const std::string second = console.waitKey();
  if (second == key::Enter) return static_cast<int>(textToNumber(digit));
  s.writeAt(FieldRow, FieldCol + 2, second, 1, 7);
  return static_cast<int>(roundHalfEven(textToNumber(digit + second)));
}

}  // namespace mw
