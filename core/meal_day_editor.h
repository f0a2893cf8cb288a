#pragma once
// The meal-day editor: every meal line of one date, in file order, 16 to a
// page; lines are added, deleted or given a new amount from its menu.
#include <cstdint>
#include <string>
#include <vector>

#include "store/data_set.h"
#include "store/meal_file.h"
#include "terminal/console.h"

namespace mw {

// Runs the editor for the date (8 characters, as stored) until ESC.
void MealDayEditor(Console& console, DataSet& dataSet, const std::string& date);

// Clears the screen and draws the header with the date.
void DrawEditorHeader(Console& console, DataSet& dataSet, const std::string& date);

// One list line at the cursor's row; the cursor then goes to the next row.
struct EditorLineValues {
  std::int32_t calories, cholesterol, satFat, sodium, fiber;
};
void ShowEditorLine(Console& console, const std::string& name, const EditorLineValues& values, double amount,
                    const std::string& servingUnit);

// The lines listed so far: lines[k] is line k with its record's position in
// the meal file and its bytes as listed; entry 0 stays empty (no record).
struct EditorList {
  std::vector<ListedRecord> lines{ListedRecord{}};
  int firstNumber = 1;
  int count() const { return static_cast<int>(lines.size()) - 1; }
  // Line k, or the empty entry when there is no such line.
  const ListedRecord& line(int k) const { return lines[k >= 0 && k <= count() ? static_cast<std::size_t>(k) : 0]; }
};

// Numbers the lines of the shown page and asks for one. False on ESC.
bool ChooseLineNumber(Console& console, const EditorList& list, int& number);

}  // namespace mw
