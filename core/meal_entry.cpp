#include "core/meal_entry.h"

#include <cmath>

#include "base/error.h"
#include "base/numbers.h"
#include "core/food_picker.h"
#include "core/meal_day.h"
#include "core/past_entries.h"
#include "store/files.h"
#include "store/food_bank.h"
#include "store/handoff.h"
#include "terminal/keys.h"
#include "ui/char_run.h"
#include "ui/line_input.h"
#include "ui/tell_box.h"

namespace mw {

namespace {

// Record numbers and counts are 16-bit: a meal file holds at most this many.
constexpr long MaxRecords = 32767;

constexpr std::array<Nutrient, 6> PercentFields{VitaminA, VitaminC, Calcium, Iron, Thiamin, Niacin};

// The serving prompt on the picker screen.
void askAmount(Screen& s, const FoodItemRecord& item) {
  const std::string unit = item.get(FoodItemRecord::ServingUnit);
  s.setColours(7, 1);
  s.writeAt(10, 34, "The suggested serving size is :              ");
  // The number as the screen writes it (with its trailing blank), a blank, the unit.
  s.writeAt(10, 66, numberText(item.number(FoodItemRecord::ServingSize)) + "  " + unit);
  s.writeAt(12, 34, "How many " + unit + "did you eat?            ");
  s.writeAt(14, 34, charRun(' ', 41));
  s.writeAt(14, 34, charRun(' ', 6), 1, 7);
  s.setColours(7, 1);
  s.write("  " + charRun(17, 1) + charRun(196, 2) + " enter amount here.");
  s.writeAt(18, 34, "Press ");
  s.setColours(4, 7);
  s.write(" F5 ");
  s.setColours(7, 1);
  s.write(" for conversion help.");
}

}  // namespace

float ServingFactor(const std::string& amount, const std::string& servingSize) {
  const float size = static_cast<float>(textToNumber(servingSize));
  if (size == 0) raise(err::DivisionByZero, "serving size 0");
  const float factor = static_cast<float>(textToNumber(amount)) / size;
  if (!std::isfinite(factor)) raise(err::Overflow, "amount too large");
  return factor;
}

void AddMealLine(Console& console, const std::string& dataSet, int& listRow, float factor, FoodItemRecord& item,
                 const std::string& amount) {
  const std::string date = readDateTmp();
  DayTotals totals = readTotalTmp();

  for (Nutrient p : PercentFields) {
    const Field f = FoodNutrientFields[p];
    if (item.get(f) == ".1% " || item.get(f) == " %  ") item.set(f, "0");
  }
  std::array<std::int16_t, NutrientCount> values{};
  for (int i = 0; i < NutrientCount; ++i)
    values[static_cast<std::size_t>(i)] =
        toInt16(item.number(FoodNutrientFields[static_cast<std::size_t>(i)]) * static_cast<double>(factor));
  ShownValues shown{};
  for (std::size_t i = 0; i < shown.size(); ++i) {
    shown[i] = values[i];
    totals[i] = addInt16(totals[i], values[i]);
  }

  MealRecord line;
  line.set(MealRecord::MealDate, date);
  line.set(MealRecord::ItemName, item.get(FoodItemRecord::ItemName));
  line.set(MealRecord::ServingUnit, item.get(FoodItemRecord::ServingUnit));
  line.set(MealRecord::ServingSize, item.get(FoodItemRecord::ServingSize));
  line.set(MealRecord::Amount, amount.substr(0, 5));
  for (std::size_t i = 0; i < values.size(); ++i)
    line.set(MealNutrientFields[i], wholeNumberField(values[i], MealNutrientFields[i].width));

  RecordFile meals(mealFile(dataSet), MealRecord::Length);
  if (meals.count() >= MaxRecords) raise(err::Overflow, "the meal file holds 32,767 records");

  writeTotalTmp(totals);
  if (++listRow == 22) {
    MealDayGrid(console);
    listRow = FirstLineRow;
  }
  console.screen().setColours(7, 1);
  WriteMealLine(console, listRow, line.get(MealRecord::ItemName), shown);
  WriteDayTotals(console, totals);
  meals.append(line.bytes());
}

void MealEntry(Console& console, const std::string& dataSet) {
  Screen& s = console.screen();
  writeTotalTmp(DayTotals{});
  int listRow = 6;
  for (;;) {
    // The date's stored lines; PgUp after a paged listing comes back here.
    MealDayHeader(console, dataSet);
    std::string answer;
    CheckPastEntries(console, dataSet, listRow, answer);
    s.copyPage(0, 1);
    if (answer == "ESC") return;
    if (answer.empty()) {
      for (;;) {
        // Keys are told apart by the code of their last character, so R and I act
        // as Ins and PgUp.
        const int x = key::code(console.waitKey());
        if (x == keycode::Esc) return;
        if (x == keycode::Ins) break;
      }
    }
    bool relist = false;
    while (!relist) {
      // One item: the picker, the amount, the new line.
      std::string status;
      for (;;) {
        long record = 0;
        FoodPicker(console, dataSet, record, status);
        if (status == "GETOUT") {
          s.copyPage(1, 0);
          break;
        }
        // Only the food whose name was on the screen: if the pair no longer
        // agrees, the names are listed again.
        std::optional<FoodItemRecord> checked = checkedFoodItem(dataSet, record);
        if (!checked) {
          tellFoodBankRebuilt(console, dataSet);
          status.clear();
          continue;
        }
        FoodItemRecord item = *checked;
        askAmount(s, item);
        std::string amount, lineStatus;
        do {
          amount.clear();
          lineStatus.clear();
          LineInput(console, 14, 35, 6, amount, lineStatus);
        } while (lineStatus != "ESC" && textToNumber(amount) == 0);
        if (lineStatus == "ESC") {
          status = "jumped";
          continue;
        }
        const float factor = ServingFactor(amount, item.get(FoodItemRecord::ServingSize));
        s.setColours(7, 1);
        s.copyPage(1, 0);
        AddMealLine(console, dataSet, listRow, factor, item, amount);
        s.copyPage(0, 1);
        break;
      }
      // Esc leaves the date, Ins adds another item, PgUp lists again.
      for (;;) {
        if (answer == "YES") s.writeAt(4, 41, " PAGE UP to review ", 7, 5);
        const int x = key::code(console.waitKey());
        if (x == keycode::Esc) return;
        if (x == keycode::Ins) break;
        if (x == keycode::PgUp && answer == "YES") {
          relist = true;
          break;
        }
      }
    }
  }
}

}  // namespace mw
