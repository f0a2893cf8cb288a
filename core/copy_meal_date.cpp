#include "core/copy_meal_date.h"

#include <optional>
#include <vector>

#include "base/error.h"
#include "base/numbers.h"
#include "diary/meal_day.h"
#include "diary/meal_sort_offer.h"
#include "store/files.h"
#include "store/handoff.h"
#include "store/meal_file.h"
#include "store/records.h"
#include "store/today_date.h"
#include "terminal/keys.h"
#include "ui/ask_date.h"
#include "ui/changed_elsewhere.h"
#include "ui/char_run.h"
#include "ui/choice.h"
#include "ui/tell_box.h"

namespace mw {

namespace {

constexpr int LinesPerPage = LastLineRow - FirstLineRow + 1;

// Meal entry's date prompt under another question; nothing when the user
// pressed Esc.
std::optional<std::string> askCopyDate(Console& console, const std::string& question) {
  Screen& s = console.screen();
  s.setColours(7, 1);
  s.clear();
  return AskDate(console, {12, 40 - static_cast<int>(question.size()) / 2, question}, {16, 34, "or ESC to exit."},
                 {.todayDate = todayDateText()});
}

ShownValues shownValues(const MealRecord& r) {
  ShownValues v{};
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = toInt16(r.number(MealNutrientFields[i]));
  return v;
}

std::vector<MealRecord> linesOf(const std::vector<MealRecord>& meals, const std::string& date) {
  std::vector<MealRecord> out;
  for (const MealRecord& r : meals)
    if (r.get(MealRecord::MealDate) == date) out.push_back(r);
  return out;
}

// One page of the lines to copy on the meal-day screen of their date.
void showCopyPage(Console& console, DataSet& dataSet, const std::string& from, const std::vector<MealRecord>& lines,
                  std::size_t first, const std::string& to) {
  Screen& s = console.screen();
  MealDayHeader(console, dataSet, from);
  s.writeAt(2, 2, charRun(176, 12), 7, 1);
  s.writeAt(2, 67, " ESC: no copy ", 7, 1);
  ShownValues totals{};
  s.setColours(7, 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ShownValues v = shownValues(lines[i]);
    addShownValues(totals, v);
    if (i >= first && i < first + LinesPerPage)
      WriteMealLine(console, FirstLineRow + static_cast<int>(i - first), lines[i].get(MealRecord::ItemName), v);
  }
  WriteDayTotals(console, totals);
  if (first + LinesPerPage < lines.size()) s.writeAt(4, 20, " PGDN  for more ", 7, 5);
  if (first > 0) s.writeAt(4, 41, " PAGE UP to review ", 7, 5);
  const std::string count = std::to_string(lines.size()) + (lines.size() == 1 ? " line" : " lines");
  std::string question = " Copy these " + count + " to " + to + " ?  (Y/N) ";
  question.resize(80, ' ');
  s.writeAt(24, 1, question, 7, 5);
}

// Shows the lines page by page; true for Y, false for N or Esc.
bool confirmCopy(Console& console, DataSet& dataSet, const std::string& from, const std::vector<MealRecord>& lines,
                 const std::string& to) {
  std::size_t first = 0;
  for (;;) {
    showCopyPage(console, dataSet, from, lines, first, to);
    const std::string k = WaitForChoice(
        console, {"Y", "y", "N", "n", std::string(key::Esc), std::string(key::PgDn), std::string(key::PgUp)});
    if (k == "Y" || k == "y") return true;
    if (k == "N" || k == "n" || k == key::Esc) return false;
    if (k == key::PgDn && first + LinesPerPage < lines.size()) first += LinesPerPage;
    if (k == key::PgUp && first > 0) first -= LinesPerPage;
  }
}

// The limits of meal entry, before anything is written.
void checkLimits(Console& console, const std::vector<MealRecord>& meals, const std::vector<MealRecord>& copied,
                 const std::string& to) {
  if (static_cast<long>(meals.size() + copied.size()) > MealFile::MaxRecords) {
    TellInBox(console, {"The meal file would hold more", "than 32,767 lines.", "Nothing has been copied."});
    raise(err::Overflow, "meal file beyond 32,767 records");
  }
  ShownValues totals{};
  try {
    for (const std::vector<MealRecord>& group : {linesOf(meals, to), copied})
      for (const MealRecord& r : group) {
        const ShownValues v = shownValues(r);
        addShownValues(totals, v);
      }
  } catch (const Error& e) {
    if (e.number() != err::Overflow) throw;
    TellInBox(console, {"The day totals of " + to, "would go beyond 32,767.", "Nothing has been copied."});
    throw;
  }
}

}  // namespace

namespace {

// The meal file as it is now (a missing file is not made here): its bytes,
// its whole records and the generation they are of.
struct MealsNow {
  std::string bytes;
  std::vector<MealRecord> records;
  std::uint64_t generation = 0;
};

MealsNow mealsNow(MealFile& meals) {
  MealsNow now;
  if (fileExists(meals.fileName())) {
    const MealFile& owner = meals.refresh();
    now.bytes = owner.content();
    now.generation = owner.generation();
  }
  const std::size_t n = now.bytes.size() / MealRecord::Length;
  now.records.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    now.records.emplace_back(now.bytes.substr(i * MealRecord::Length, MealRecord::Length));
  return now;
}

}  // namespace

void CopyMealDate(Console& console, DataSet& dataSet, const SortPlatform& platform) {
  MealFile& owner = dataSet.meals();
  MealsNow now = mealsNow(owner);
  const std::vector<MealRecord>* meals = &now.records;

  std::string from;
  std::vector<MealRecord> lines;
  for (;;) {
    const auto date = askCopyDate(console, "Copy the meals of which date?");
    if (!date) return;
    lines = linesOf(*meals, *date);
    if (!lines.empty()) {
      from = *date;
      break;
    }
    TellInBox(console, {"No meal lines are recorded for " + *date + "."});
  }
  std::string to;
  for (;;) {
    const auto date = askCopyDate(console, "Copy them to which date?");
    if (!date) return;
    if (*date != from) {
      to = *date;
      break;
    }
    TellInBox(console, {"The lines are already on " + from + ":", "give another date."});
  }

  for (;;) {
    // The limits first: the lines are then shown with totals that fit.
    checkLimits(console, *meals, lines, to);
    writeDateTmp(from);  // the meal-day screen shows the date being copied
    if (!confirmCopy(console, dataSet, from, lines, to)) return;
    // Another machine's version came in while the lines were shown: they
    // are shown again from it, and nothing is written until a Y to those.
    if (now.generation != 0 && !owner.unchangedSince(now.generation)) {
      TellChangedElsewhere(console, owner.fileName());
      now = mealsNow(owner);
      lines = linesOf(*meals, from);
      if (lines.empty()) return TellInBox(console, {"No meal lines are recorded for " + from + "."});
      continue;
    }
    break;
  }
  for (MealRecord& r : lines) r.set(MealRecord::MealDate, to);

  // The new lines go after the last whole record, all of them or none.
  std::string content = now.bytes.substr(0, now.records.size() * MealRecord::Length);
  for (const MealRecord& r : lines) content += r.bytes();
  owner.rewrite(std::move(content));
  TellInBox(console,
            {std::to_string(lines.size()) + (lines.size() == 1 ? " line" : " lines") + " copied to " + to + "."});
  OfferMealSort(console, dataSet, platform);
}

}  // namespace mw
