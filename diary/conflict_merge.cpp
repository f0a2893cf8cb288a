/*
 * Takes each conflict copy in the folder in turn and picks its treatment by the name of the
 * original. Meal lines and foods go the same way: find what the current file lacks, page it
 * through offer(), check that the file has not changed while the user was reading, write, then
 * mark the copy. If it has changed, the merge starts over from fresh reads. A list copy is joined
 * without a question, and other files are swapped whole or left. Marking comes after the write, so
 * a write that raises leaves the copy under its old name to be met again.
 */
#include "diary/conflict_merge.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/error.h"
#include "base/numbers.h"
#include "diary/meal_day.h"
#include "diary/meal_sort_offer.h"
#include "platform/disk_interface.h"
#include "platform/file_stamp.h"
#include "store/data_set_list.h"
#include "store/files.h"
#include "store/food_bank.h"
#include "store/handoff.h"
#include "store/meal_file.h"
#include "store/records.h"
#include "terminal/keys.h"
#include "ui/changed_elsewhere.h"
#include "ui/char_run.h"
#include "ui/choice.h"
#include "ui/message_box.h"
#include "ui/tell_box.h"

namespace mw {

namespace {

// Rows 7 to 21 give 21 - 7 + 1 = 15 lines.
constexpr std::size_t LinesPerPage = LastLineRow - FirstLineRow + 1;

// One line of the offer: the text in the item column and the shown values.
struct OfferedLine {
  std::string date;  // the page it is on
  std::string name;
  ShownValues values{};
};

// One body serves meal and food records: `fields` says where each value lies in the record, and
// its order must be that of the screen's value columns.
template <class Record>
ShownValues shownOf(const Record& r, const std::array<Field, NutrientCount>& fields) {
  // The meal-day columns: calories, saturated fat, cholesterol, sodium,
  // fiber, sugars, protein.
  ShownValues v{};
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = toInt16(r.number(fields[i]));
  return v;
}

// Redraws the whole screen for one page. `first` must be a start given by pageStarts, since the
// loop ends by the same two rules: a full grid or a new date.
void showOfferPage(Console& console, DataSet& dataSet, const std::vector<OfferedLine>& lines, std::size_t first,
                   bool more, const std::string& question, const std::map<std::string, ShownValues>& totals) {
  Screen& s = console.screen();
  MealDayHeader(console, dataSet, lines[first].date);
  // Both hints of MealDayHeader are overwritten: 12 shade characters cover " INS to add ", which
  // has no meaning here, and the Esc hint gets the wording of this offer.
  s.writeAt(2, 2, charRun(176, 12), 7, 1);
  s.writeAt(2, 67, " ESC: keep it ", 7, 1);
  // WriteMealLine and WriteDayTotals name no colours of their own, so they are set beforehand.
  s.setColours(7, 1);
  for (std::size_t i = first; i < lines.size() && i < first + LinesPerPage && lines[i].date == lines[first].date; ++i)
    WriteMealLine(console, FirstLineRow + static_cast<int>(i - first), lines[i].name, lines[i].values);
  // The food offer passes an empty map, so its totals row stays blank.
  if (const auto t = totals.find(lines[first].date); t != totals.end()) WriteDayTotals(console, t->second);
  if (more) s.writeAt(4, 20, " PGDN/PGUP: more ", 7, 5);
  std::string q = " " + question + " ";
  // Filled to 80 cells so that the question covers the day note MealDayHeader has just drawn on
  // row 24.
  q.resize(80, ' ');
  s.writeAt(24, 1, q, 7, 5);
}

// The pages: each starts at a new date or after 15 lines of one.
std::vector<std::size_t> pageStarts(const std::vector<OfferedLine>& lines) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (starts.empty() || lines[i].date != lines[i - 1].date || i - starts.back() >= LinesPerPage) starts.push_back(i);
  return starts;
}

// Shows the lines page by page (PgDn, PgUp); true for Y, false for N or Esc.
bool offer(Console& console, DataSet& dataSet, const std::vector<OfferedLine>& lines, const std::string& question,
           const std::map<std::string, ShownValues>& totals) {
  const std::vector<std::size_t> starts = pageStarts(lines);
  std::size_t page = 0;
  for (;;) {
    showOfferPage(console, dataSet, lines, starts[page], starts.size() > 1, question, totals);
    const std::string k = WaitForChoice(
        console, {"Y", "y", "N", "n", std::string(key::Esc), std::string(key::PgDn), std::string(key::PgUp)});
    if (k == "Y" || k == "y") return true;
    if (k == "N" || k == "n" || k == key::Esc) return false;
    // PgDn on the last page and PgUp on the first change nothing; the same page is drawn again.
    if (k == key::PgDn && page + 1 < starts.size()) ++page;
    if (k == key::PgUp && page > 0) --page;
  }
}

std::string plural(std::size_t n, const std::string& one) {
  return std::to_string(n) + " " + one + (n == 1 ? "" : "s");
}

// Cuts at the last dot, so "a.b.mfl" gives "a.b"; a name without a dot is returned whole.
std::string stem(const std::string& file) { return file.substr(0, file.rfind('.')); }

// For copies whose content was not taken over. The copy is renamed before the box opens, so the
// text is already true when it is read.
void tellKept(Console& console, const ConflictCopy& copy, std::vector<std::string> lines) {
  markConflictCopySeen(copy, false);
  lines.push_back("The copy stays beside it, renamed .kept.");
  TellInBox(console, lines);
}

// A goals, recipe, notes or weight file: the user chooses the version kept; the other is
// kept aside.
void chooseVersion(Console& console, const ConflictCopy& copy) {
  // No question is needed when one side is missing or both are equal. The existence test must come
  // first, as it keeps a missing original from being read.
  if (!fileExists(copy.original) || readWholeFile(copy.copy) == readWholeFile(copy.original)) {
    if (!fileExists(copy.original)) copyFile(copy.copy, copy.original);
    markConflictCopySeen(copy, true);
    return;
  }
  Screen& s = console.screen();
  MessageBox(console);
  // 46 cells from column 19 end at column 64; a longer file name is cut there.
  s.writeAt(10, 19, (copy.original + " was changed on two machines.").substr(0, 46), 7, 1);
  s.writeAt(11, 19, ("Here:          " + localTimeText(disk().stamp(copy.original).modifiedNs)).substr(0, 46), 7, 1);
  s.writeAt(12, 19, ("The other one: " + copy.when).substr(0, 46), 7, 1);
  s.writeAt(14, 19, "Keep the other machine's version instead?", 7, 1);
  s.writeAt(15, 19, "(this one is kept aside)", 7, 1);
  s.writeAt(17, 38, "(Y/N)", 7, 1);
  if (!YesNo(console)) {
    tellKept(console, copy, {"This machine's " + copy.original + " stays."});
    return;
  }
  // This machine's version goes aside under the copy's seen name; the copy
  // becomes the file.
  const std::string aside = copy.copy + ".kept";
  // The order matters: this machine's version is on disk under its new name before the original is
  // replaced. The copy itself becomes the file, so no marking follows.
  writeFileAtomic(aside, readWholeFile(copy.original));
  replaceFile(copy.copy, copy.original);
  TellInBox(console, {"The other machine's " + copy.original + " is in use.",
                      "This machine's version stays beside it,", "renamed .kept."});
}

// A copy of the list: the data sets it names whose files are here join the
// list; master.dat keeps the current name.
void mergeList(const ConflictCopy& copy) {
  // A copy of master.dat skips this block and is just marked, which keeps the current data set as
  // it is.
  if (copy.original == ListFile && fileExists(ListFile)) {
    const ListReading theirs = parseDataSetList(readWholeFile(copy.copy));
    if (theirs.problem.empty()) {
      DataSetList list = readDataSetList();
      bool added = false;
      // The search runs on the growing list, so a name that stands twice in the copy joins once.
      // The name is checked before file names are built from it, and names beyond MaxDataSets are
      // passed over.
      for (const std::string& name : theirs.list.names)
        if (FindDataSet(list, name) == 0 && isSafeFileName(name) && fileExists(foodNameFile(name)) &&
            fileExists(foodItemFile(name)) && list.count() < MaxDataSets) {
          list.names.push_back(name);
          added = true;
        }
      if (added) writeDataSetList(list);
    }
  }
  markConflictCopySeen(copy, true);
}

}  // namespace

// Adds all missing records or none. The generation taken here stands for the content the
// comparison and the totals rest on, and is tested again before writing.
void MergeMealFileCopy(Console& console, const ConflictCopy& copy, const SortPlatform& platform) {
  DataSet dataSet(stem(copy.original));
  MealFile& meals = dataSet.meals().refresh();
  const std::uint64_t generation = meals.generation();
  const std::string current = meals.content();
  const std::vector<std::string> missing = missingRecords(current, readWholeFile(copy.copy), MealRecord::Length);
  if (missing.empty()) {
    markConflictCopySeen(copy, true);
    return;
  }
  // The limits of meal entry first, as for a copy of a date: all or nothing.
  const std::string file = copy.original;
  // A sum of exactly MaxRecords still passes.
  if (meals.count() + static_cast<long>(missing.size()) > MealFile::MaxRecords)
    return tellKept(console, copy,
                    {"The lines of another machine's copy of", file + " would take it beyond 32,767 lines.",
                     "Nothing has been added."});
  // Day totals as they would be after the merge: the stored lines of each affected date plus the
  // missing ones. Dates without a missing line are not summed.
  std::map<std::string, ShownValues> totals;
  std::set<std::string> dates;
  std::vector<OfferedLine> lines;
  for (const std::string& bytes : missing) {
    const MealRecord r(bytes);
    lines.push_back({r.get(MealRecord::MealDate), r.get(MealRecord::ItemName), shownOf(r, MealNutrientFields)});
    dates.insert(lines.back().date);
  }
  std::string broken;
  auto add = [&](const std::string& date, const ShownValues& v) {
    ShownValues& t = totals[date];
    addShownValues(t, v);
  };
  try {
    for (long n = 1; n <= meals.count(); ++n)
      if (const std::string d(meals.date(n)); dates.count(d)) {
        // Set before the values are added, so that the handler can name the date whose total
        // overflowed.
        broken = d;
        add(d, shownOf(meals.record(n), MealNutrientFields));
      }
    for (const OfferedLine& l : lines) {
      broken = l.date;
      add(l.date, l.values);
    }
  } catch (const Error& e) {
    if (e.number() != err::Overflow) throw;
    return tellKept(console, copy,
                    {"The lines of another machine's copy of", file + " would take the day totals",
                     "of " + broken + " beyond 32,767.", "Nothing has been added."});
  }
  // Brings equal dates together, because pageStarts compares neighbours alone. This orders the
  // display; `missing` keeps its own order for the write.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const OfferedLine& a, const OfferedLine& b) { return a.date < b.date; });
  const std::string question = "Add these " + plural(missing.size(), "line") + " to the diary? (Y/N)";
  if (!offer(console, dataSet, lines, question, totals)) {
    markConflictCopySeen(copy, false);
    return;
  }
  if (!meals.unchangedSince(generation)) {
    TellChangedElsewhere(console, file);
    return MergeMealFileCopy(console, copy, platform);
  }
  // Appended records must begin on a record boundary, so bytes after the last whole record are not
  // carried over.
  std::string content = current.substr(0, static_cast<std::size_t>(meals.count()) * MealRecord::Length);
  for (const std::string& r : missing) content += r;
  meals.rewrite(std::move(content));
  markConflictCopySeen(copy, true);
  // The new records stand at the end of the file, whatever their dates.
  OfferMealSort(console, dataSet, platform);
}

// Foods are matched by name, not by values: a food the bank already has is passed over even if its
// numbers differ.
void MergeFoodBankCopy(Console& console, const ConflictCopy& copy) {
  DataSet dataSet(stem(copy.original));
  // The names file holds no values: the foods come from a copy of .hfl.
  if (!copy.original.ends_with(".hfl") || !fileExists(copy.original)) {
    markConflictCopySeen(copy, false);
    return;
  }
  FoodBank& bank = dataSet.foodBank();
  const std::string theirs = readWholeFile(copy.copy);
  std::vector<FoodItemRecord> foods;
  std::vector<OfferedLine> lines;
  std::set<std::string> names;
  // A part of a record at the end of the copy is not read.
  for (std::size_t at = 0; at + FoodItemRecord::Length <= theirs.size(); at += FoodItemRecord::Length) {
    FoodItemRecord f(theirs.substr(at, FoodItemRecord::Length));
    const std::string name = f.get(FoodItemRecord::ItemName);
    // The set catches repeats within the copy regardless of letter case: of "Milk" and "MILK" the
    // first is offered and the second dropped.
    if (bank.findName(name) != 0 || !names.insert(upperLetters(name)).second) continue;
    // With the same empty date on each food, pages break after 15 lines and nowhere else.
    lines.push_back({"", name, shownOf(f, FoodNutrientFields)});
    foods.push_back(std::move(f));
  }
  if (foods.empty()) {
    markConflictCopySeen(copy, true);
    return;
  }
  const std::string question = "Add these " + plural(foods.size(), "food") + " to the food bank? (Y/N)";
  if (!offer(console, dataSet, lines, question, {})) {
    markConflictCopySeen(copy, false);
    return;
  }
  if (bank.changedElsewhere()) {
    TellChangedElsewhere(console, copy.original);
    return MergeFoodBankCopy(console, copy);
  }
  bank.addAll(foods);
  markConflictCopySeen(copy, true);
}

// The suffix tests are case-sensitive, and a name that matches none of them falls to the choice
// between whole versions.
void MergeConflictCopies(Console& console, const SortPlatform& platform) {
  for (const ConflictCopy& copy : conflictCopiesInFolder()) {
    if (!fileExists(copy.copy)) continue;  // seen with its pair
    if (copy.original.ends_with(".mfl"))
      MergeMealFileCopy(console, copy, platform);
    else if (copy.original.ends_with(".hfl") || copy.original.ends_with(".dsc"))
      MergeFoodBankCopy(console, copy);
    else if (copy.original == ListFile || copy.original == MasterFile)
      mergeList(copy);
    else
      chooseVersion(console, copy);
  }
}

}  // namespace mw
