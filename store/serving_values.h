#pragma once
// The arithmetic of a meal line, shared by meal entry and the recipes: the
// amount eaten over the food's serving size, times the food's values of one
// serving, each rounded to a whole number.
#include <array>
#include <cstdint>
#include <string>

#include "store/records.h"

namespace mw {

// The amount's number divided by the serving size, both as 4-byte reals. A
// serving size that reads as 0 is error 11; a factor beyond a 4-byte real
// is error 6.
float servingFactor(const std::string& amount, const std::string& servingSize);

// The fourteen values (meal-file order) of `food` times `factor`, rounded
// half to even into 16 bits (error 6 when one does not fit). ".1% " and
// " %  " in a percent field count as 0.
std::array<std::int16_t, NutrientCount> mealValues(const FoodItemRecord& food, float factor);

}  // namespace mw
