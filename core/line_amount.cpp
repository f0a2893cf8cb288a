#include "core/line_amount.h"

#include <array>
#include <charconv>
#include <cmath>

#include "base/error.h"
#include "base/numbers.h"
#include "store/files.h"
#include "terminal/keys.h"
#include "ui/framed_window.h"

namespace mw {

namespace {

// |value| with `decimals` places, rounded, without trailing zeros, without a
// 0 before the point ("0.5" is ".5", "0" stays "0").
std::string magnitudeText(double magnitude, int decimals) {
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals);
  std::string text(buf, res.ptr);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text.size() > 1 && text[0] == '0') text.erase(0, 1);
  return text;
}

}  // namespace

std::string rescaledField(double value, int width) {
  if (!std::isfinite(value)) raise(err::Overflow, "rescaled value is not a number");
  const double magnitude = std::fabs(value);
  for (int decimals = width; decimals >= 0; --decimals) {
    std::string digits = magnitudeText(magnitude, decimals);
    const bool negative = value < 0 && digits != "0";
    std::string text = (negative ? "-" : " ") + digits;
    if (static_cast<int>(text.size()) <= width) {
      text.resize(static_cast<std::size_t>(width), ' ');
      return text;
    }
    if (decimals == 0 && !negative && static_cast<int>(digits.size()) <= width) {
      digits.resize(static_cast<std::size_t>(width), ' ');
      return digits;
    }
  }
  raise(err::Overflow, "rescaled value too wide for its field");
}

void RescaleLine(const std::string& mealFileName, MealRecord& record, float factor, long position) {
  std::array<std::string, NutrientCount> texts;
  for (int i = 0; i < NutrientCount; ++i) {
    const Field f = MealNutrientFields[i];
    texts[i] = rescaledField(record.number(f) * static_cast<double>(factor), f.width);
  }
  for (int i = 0; i < NutrientCount; ++i) record.set(MealNutrientFields[i], texts[i]);
  RecordFile meals(mealFileName, MealRecord::Length);
  meals.write(position, record.bytes());
  meals.sync();
}

void EditLineAmount(Console& console, const std::string& dataSet, const std::string& name, const std::string& date) {
  Screen& s = console.screen();
  FramedWindow(console, 1);
  const std::string file = mealFile(dataSet);
  long position = 0;
  MealRecord record;
  {
    RecordFile meals(file, MealRecord::Length);
    const long count = meals.count();
    for (long pos = 1; pos <= count && position == 0; ++pos) {
      MealRecord r(meals.read(pos));
      if (r.get(MealRecord::MealDate) == date && r.get(MealRecord::ItemName).substr(0, 15) == name) {
        position = pos;
        record = r;
      }
    }
  }
  if (position == 0) return;
  const float oldAmount = static_cast<float>(record.number(MealRecord::Amount));
  const std::string unit = record.get(MealRecord::ServingUnit);
  s.writeAt(9, 27, "The previous serving of");
  s.writeAt(10, 27, record.get(MealRecord::ItemName));
  s.writeAt(11, 27, "was : " + formatNumber("###.##", oldAmount) + " " + unit);
  s.writeAt(13, 27, "Change this to how many " + unit + "? ");
  if (oldAmount == 0) {
    // New amount / 0 has no meaning: the line stays as it is.
    s.writeAt(15, 27, "A serving of 0 cannot be changed.");
    s.writeAt(17, 27, "Press any key to return.");
    console.waitKey();
    return;
  }
  s.writeAt(15, 36, "       ", 0, 7);
  std::string entry;
  for (;;) {
    const std::string k = console.waitKey();
    if (k == key::Esc) {
      s.setColours(7, 1);
      return;
    }
    if (k == key::Enter) {
      if (entry.empty()) continue;  // nothing typed yet
      break;
    }
    // Extended keys are no characters of an amount; the entry holds six.
    if (key::isExtended(k) || entry.size() >= 6) continue;
    entry += k;
    s.writeAt(15, 39, entry);
  }
  const float newAmount = static_cast<float>(textToNumber(entry));
  const float factor = newAmount / oldAmount;
  record.set(MealRecord::Amount, entry);
  RescaleLine(file, record, factor, position);
  s.setColours(7, 1);
}

}  // namespace mw
