#include "core/meal_entry.h"

#include "base/error.h"
#include "base/numbers.h"
#include "core/food_picker.h"
#include "core/past_entries.h"
#include "core/quick_add.h"
#include "core/same_again.h"
#include "diary/day_note.h"
#include "diary/meal_day.h"
#include "store/files.h"
#include "store/food_bank.h"
#include "store/handoff.h"
#include "store/meal_file.h"
#include "store/serving_values.h"
#include "terminal/keys.h"
#include "ui/char_run.h"
#include "ui/line_input.h"
#include "ui/saved_screen.h"
#include "ui/tell_box.h"

namespace mw {

namespace {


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

MealRecord AddMealLine(Console& console, DataSet& dataSet, const std::string& date, int& listRow, float factor,
                       FoodItemRecord& item, const std::string& amount, ShownValues& totals) {
  for (Nutrient p : PercentFields) {
    const Field f = FoodNutrientFields[p];
    if (item.get(f) == ".1% " || item.get(f) == " %  ") item.set(f, "0");
  }
  const std::array<std::int16_t, NutrientCount> values = mealValues(item, factor);

  MealRecord line;
  line.set(MealRecord::MealDate, date);
  line.set(MealRecord::ItemName, item.get(FoodItemRecord::ItemName));
  line.set(MealRecord::ServingUnit, item.get(FoodItemRecord::ServingUnit));
  line.set(MealRecord::ServingSize, item.get(FoodItemRecord::ServingSize));
  line.set(MealRecord::Amount, amount.substr(0, 5));
  for (std::size_t i = 0; i < values.size(); ++i)
    line.set(MealNutrientFields[i], wholeNumberField(values[i], MealNutrientFields[i].width));
  AppendDayLine(console, dataSet, listRow, line, totals);
  return line;
}

void AppendDayLine(Console& console, DataSet& dataSet, int& listRow, const MealRecord& line, ShownValues& dayTotals) {
  ShownValues totals = dayTotals;
  ShownValues shown{};
  for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = toInt16(line.number(MealNutrientFields[i]));
  addShownValues(totals, shown);

  MealFile& meals = dataSet.meals().refresh();
  if (meals.count() >= MealFile::MaxRecords) raise(err::Overflow, "the meal file holds 32,767 records");

  writeTotalTmp(totals);
  dayTotals = totals;
  if (++listRow == 22) {
    MealDayGrid(console);
    listRow = FirstLineRow;
  }
  console.screen().setColours(7, 1);
  WriteMealLine(console, listRow, line.get(MealRecord::ItemName), shown);
  WriteDayTotals(console, totals);
  meals.append(line.bytes());
}

namespace {

// What the user asked for at the meal-day screen.
enum class DayKey { Leave, Add, Relist, SameAgain, QuickAdd, Note };

// The keys of the meal-day screen; PgUp only after a paged listing. Esc,
// Ins, PgUp and the note key are told apart by the code of their last
// character, so R and I act as Ins and PgUp; A and C are taken as they are.
DayKey waitDayKey(Console& console, bool paged) {
  Screen& s = console.screen();
  for (;;) {
    if (paged) s.writeAt(4, 41, " PAGE UP to review ", 7, 5);
    const std::string k = console.waitKey();
    if (k == "A" || k == "a") return DayKey::SameAgain;
    if (k == "C" || k == "c") return DayKey::QuickAdd;
    if (isNoteKey(k)) return DayKey::Note;
    const int x = key::code(k);
    if (x == keycode::Esc) return DayKey::Leave;
    if (x == keycode::Ins) return DayKey::Add;
    if (x == keycode::PgUp && paged) return DayKey::Relist;
  }
}

// One item: the picker, the amount, the new line. The meal-day screen is
// back afterwards, with the line when one was added.
void addItem(Console& console, DataSet& dataSet, const std::string& date, int& listRow, ShownValues& totals,
             SavedScreen& mealDay) {
  Screen& s = console.screen();
  PickerStart start = PickerStart::AskLetters;
  for (;;) {
    const std::optional<PickedFood> picked = PickFood(console, dataSet, start);
    if (!picked) {
      mealDay.putBack(s);
      return;
    }
    // Only the food whose name was on the screen: if the pair no longer
    // agrees, the names are listed again.
    std::optional<FoodItemRecord> checked = dataSet.checkedFoodItem(picked->record);
    if (!checked) {
      TellFoodBankRebuilt(console, dataSet.name());
      start = PickerStart::AskLetters;
      continue;
    }
    FoodItemRecord item = *checked;
    askAmount(s, item);
    // A recent food offers the amount it was last eaten: Enter takes it.
    std::string amount;
    InputEnd end;
    do {
      amount = picked->lastAmount;
      end = LineInput(console, 14, 35, 6, amount);
    } while (end != InputEnd::Escaped && textToNumber(amount) == 0);
    if (end == InputEnd::Escaped) {
      start = picked->recent ? PickerStart::Recent : PickerStart::AtFirstRecord;
      continue;
    }
    const float factor = servingFactor(amount, item.get(FoodItemRecord::ServingSize));
    s.setColours(7, 1);
    mealDay.putBack(s);
    AddMealLine(console, dataSet, date, listRow, factor, item, amount, totals);
    mealDay = SavedScreen(s);
    return;
  }
}

}  // namespace

void MealEntry(Console& console, DataSet& dataSet, const std::string& date) {
  Screen& s = console.screen();
  ShownValues totals{};
  writeTotalTmp(totals);
  int listRow = 6;
  for (;;) {
    // The date's stored lines; PgUp after a paged listing comes back here.
    MealDayHeader(console, dataSet, date);
    const PastEntriesEnd answer = CheckPastEntries(console, dataSet, date, listRow, totals);
    if (answer == PastEntriesEnd::Done) return;
    DrawDayKeys(s);
    SavedScreen mealDay(s);
    const bool paged = answer == PastEntriesEnd::AddPaged;
    // Ins at the end of a paged listing has asked for an item already.
    DayKey next = paged ? DayKey::Add : waitDayKey(console, false);
    for (;;) {
      switch (next) {
        case DayKey::Leave: return;
        case DayKey::Relist: break;
        case DayKey::Add: addItem(console, dataSet, date, listRow, totals, mealDay); break;
        case DayKey::SameAgain: SameAgain(console, dataSet, date, listRow, totals, mealDay); break;
        case DayKey::Note:
          EditDayNote(console, dataSet, date);
          mealDay = SavedScreen(s);  // the picker's Esc puts the new note back
          break;
        case DayKey::QuickAdd: {
          std::optional<FoodItemRecord> item = QuickAddForm(console);
          mealDay.putBack(s);
          if (item) {
            AddMealLine(console, dataSet, date, listRow, 1.0f, *item, "1", totals);
            mealDay = SavedScreen(s);
          }
          break;
        }
      }
      if (next == DayKey::Relist) break;
      next = waitDayKey(console, paged);
    }
  }
}

}  // namespace mw
