#pragma once
// A meal line's nutrient as every total counts it: the tables, the averages
// and the goal screens all add the same rounded values, so a date shows the
// same figures wherever it is looked at.
#include <cstdint>

#include "store/records.h"

namespace mw {

// A nutrient field read as a number and rounded half to even into 32 bits
// (error 6 beyond). A percent field loses a trailing "% " first.
std::int32_t lineValue(const MealRecord& record, Field field, bool percentField);
// a + b, error 6 when the sum leaves 32 bits.
std::int32_t addTotal(std::int32_t a, std::int32_t b);

}  // namespace mw
