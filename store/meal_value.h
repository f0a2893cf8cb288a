#pragma once
// A meal line's nutrient as every total counts it: the tables, the averages
// and the goal screens all add the same rounded values, so a date shows the
// same figures wherever it is looked at.
#include <cstdint>
#include <string_view>

#include "store/records.h"

namespace mw {

// A nutrient field's text read as a number (a percent field without a
// trailing "% ") and rounded half to even.
double roundedLineValue(std::string_view fieldText, bool percentField);
// The same of a meal line's field, held in 32 bits (error 6 beyond).
std::int32_t lineValue(const MealRecord& record, Field field, bool percentField);
// a + b, error 6 when the sum leaves 32 bits.
std::int32_t addTotal(std::int32_t a, std::int32_t b);

}  // namespace mw
