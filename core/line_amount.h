#pragma once
// Changing the amount eaten on a meal line: every nutrient value of the line
// is rescaled in place by new amount / old amount.
#include <string>

#include "store/data_set.h"
#include "store/meal_file.h"
#include "store/records.h"
#include "terminal/console.h"

namespace mw {

// Asks the new amount of the line the editor listed and rescales that line,
// and only it. No line (position 0), or ESC, changes nothing; a stored
// amount that reads 0 cannot be rescaled and says so; when the record at the
// line's position is no longer the one listed, the window says so and
// nothing is written.
void EditLineAmount(Console& console, DataSet& dataSet, const ListedRecord& line);

// Multiplies the 14 nutrient fields of `record` by the factor and writes the
// record at `position` of the meal file, through a complete new file. Error
// 6, before anything is written, when a value's whole part does not fit its
// field.
void RescaleLine(MealFile& meals, MealRecord& record, float factor, long position);

// A rescaled value as field text: its plain number text as an 8-byte real
// (16 significant digits, a blank before a value that is not negative), cut
// to `width` or padded with blanks. A whole part that fits only without the
// blank loses the blank; one that does not fit even then is error 6. A
// magnitude so small that its text would need an exponent is 0.
std::string rescaledField(double value, int width);

}  // namespace mw
