#include "store/meal_value.h"

#include <limits>

#include "base/error.h"
#include "base/numbers.h"

namespace mw {

std::int32_t lineValue(const MealRecord& record, Field field, bool percentField) {
  std::string text = record.get(field);
  if (percentField && text.size() >= 2 && text.compare(text.size() - 2, 2, "% ") == 0) text.resize(text.size() - 2);
  return toInt32(textToNumber(text));
}

std::int32_t addTotal(std::int32_t a, std::int32_t b) {
  std::int64_t sum = std::int64_t{a} + b;
  if (sum > std::numeric_limits<std::int32_t>::max() || sum < std::numeric_limits<std::int32_t>::min())
    raise(err::Overflow, "total beyond 32 bits");
  return static_cast<std::int32_t>(sum);
}

}  // namespace mw
