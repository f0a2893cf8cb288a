/*
 * Changes the amount of one listed meal line and scales its nutrient values by the same ratio. The
 * line is checked against the meal file twice, before the question and again after the typing,
 * because the file can change while the console waits. Only then is the new amount put in the
 * record, the nutrients are rescaled and the whole record is written at its position.
 */
#include "core/line_amount.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/error.h"
#include "base/numbers.h"
#include "core/listing_changed.h"
#include "terminal/keys.h"
#include "ui/framed_window.h"

namespace mw {

// For width 4, 12.5 gives " 12.5" and is cut to " 12."; 1234.5 gives " 1234.5", loses its blank
// and becomes "1234"; 12345 raises the overflow error. Digits are cut off, not rounded.
std::string rescaledField(double value, int width) {
  if (!std::isfinite(value)) raise(err::Overflow, "rescaled value is not a number");
  std::string text = numberText(value);
  // The exponent form stands only for magnitudes below 10^-16 or whole parts
  // of 17 digits and more, wider than any field.
  if (text.find_first_of("DE") != std::string::npos) {
    if (std::fabs(value) >= 1) raise(err::Overflow, "rescaled value too wide for its field");
    text = " 0";
  }
  const auto w = static_cast<std::size_t>(width);
  // Without a decimal point the whole text counts as the whole part, the leading blank or minus
  // sign included.
  std::size_t whole = std::min(text.find('.'), text.size());
  if (whole > w && text[0] == ' ') {
    text.erase(0, 1);
    --whole;
  }
  if (whole > w) raise(err::Overflow, "rescaled value too wide for its field");
  text.resize(w, ' ');
  return text;
}

void RescaleLine(MealFile& meals, MealRecord& record, float factor, long position) {
  // All the texts are made before the first field is set, so a value that does not fit leaves the
  // record's nutrients and the file as they were.
  std::array<std::string, NutrientCount> texts;
  for (int i = 0; i < NutrientCount; ++i) {
    const Field f = MealNutrientFields[i];
    texts[i] = rescaledField(record.number(f) * static_cast<double>(factor), f.width);
  }
  for (int i = 0; i < NutrientCount; ++i) record.set(MealNutrientFields[i], texts[i]);
  meals.replace(position, record.bytes());
}

void EditLineAmount(Console& console, DataSet& dataSet, const ListedRecord& line) {
  Screen& s = console.screen();
  FramedWindow(console, 1);
  if (line.position == 0) return;
  MealFile& meals = dataSet.meals();
  // Two different tests: the first compares the file's generation with that of the listing, the
  // second looks for the listed record itself at its position.
  if (ListedFileChanged(console, meals, line, 9, 27, "Nothing was changed.")) return;
  if (!meals.holds(line)) return ListingChanged(console, 9, 27, "Nothing was changed.");
  MealRecord record(line.bytes);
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
  // An old amount of 2 and a new one of 3 give 1.5, so 100 calories become 150. The old amount
  // cannot be 0 here.
  const float factor = newAmount / oldAmount;
  s.setColours(7, 1);
  // The file may have changed while the amount was typed.
  if (line.generation != 0 && !meals.unchangedSince(line.generation)) {
    // The window is drawn again first, so that the notice does not mix with the amount question.
    FramedWindow(console, 1);
    ListedFileChanged(console, meals, line, 9, 27, "Nothing was changed.");
    return;
  }
  if (!meals.holds(line)) {
    FramedWindow(console, 1);
    return ListingChanged(console, 9, 27, "Nothing was changed.");
  }
  // The amount must be set before the call, which writes the whole record; it is stored as typed,
  // not reformatted.
  record.set(MealRecord::Amount, entry);
  RescaleLine(meals, record, factor, line.position);
}

}  // namespace mw
