/*
 * Scales a food's nutrients to the amount eaten: servingFactor gives the ratio that mealValues
 * applies to each field.
 */
#include "store/serving_values.h"

#include <cmath>

#include "base/error.h"
#include "base/numbers.h"

namespace mw {

namespace {

// Compares the unstripped field text, so the padding blanks count.
bool isPercentMarker(const std::string& text) { return text == ".1% " || text == " %  "; }

}  // namespace

float servingFactor(const std::string& amount, const std::string& servingSize) {
  const float size = static_cast<float>(textToNumber(servingSize));
  if (size == 0) raise(err::DivisionByZero, "serving size 0");
  const float factor = static_cast<float>(textToNumber(amount)) / size;
  // A tiny serving size can push the quotient to infinity.
  if (!std::isfinite(factor)) raise(err::Overflow, "amount too large");
  return factor;
}

std::array<std::int16_t, NutrientCount> mealValues(const FoodItemRecord& food, float factor) {
  std::array<std::int16_t, NutrientCount> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Field f = FoodNutrientFields[i];
    // The markers live only in the six four-character percent fields.
    const bool marker = static_cast<int>(i) >= VitaminA && isPercentMarker(food.get(f));
    // With 75 eaten of a 50 serving the factor is 1.5, so 3 becomes 4.5 and is stored as 4.
    values[i] = marker ? std::int16_t{0} : toInt16(food.number(f) * static_cast<double>(factor));
  }
  return values;
}

}  // namespace mw
