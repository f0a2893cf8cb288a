#pragma once
// Changing the amount eaten on a meal line: every nutrient value of the line
// is rescaled in place by new amount / old amount.
#include <string>

#include "store/records.h"
#include "terminal/console.h"

namespace mw {

// Asks the new amount of the first line of `date` whose item name begins
// with the 15-character `name`, and rescales that line. No such line, or
// ESC, changes nothing; a stored amount that reads 0 cannot be rescaled and
// says so.
void EditLineAmount(Console& console, const std::string& dataSet, const std::string& name, const std::string& date);

// Multiplies the 14 nutrient fields of `record` by the factor and writes the
// record back at `position` of the meal file. Error 6, before anything is
// written, when a value's whole part does not fit its field.
void RescaleLine(const std::string& mealFileName, MealRecord& record, float factor, long position);

// A rescaled value as field text: plain decimals, never an exponent, as many
// decimals as fit `width` (rounded), a blank before a value that is not
// negative unless only the whole part without it fits. Error 6 when the
// whole part does not fit.
std::string rescaledField(double value, int width);

}  // namespace mw
