#include "core/meal_entry_loop.h"

#include "core/enter_meal_date.h"
#include "core/meal_entry.h"
#include "store/meal_file.h"
#include "store/records.h"
#include "ui/choice.h"
#include "ui/message_box.h"

namespace mw {

namespace {

bool ask(Console& console, const std::string& question) {
  MessageBox(console);
  console.screen().writeAt(12, 23, question);
  console.screen().writeAt(14, 36, "(Y/N)");
  return YesNo(console);
}

}  // namespace

void MealEntryLoop(Console& console, DataSet& dataSet, const SortPlatform& platform) {
  do {
    const std::optional<std::string> date = EnterMealDate(console);
    if (!date) return;
    MealEntry(console, dataSet, *date);
  } while (ask(console, "Would you like to enter another date?"));
  OfferMealSort(console, dataSet, platform);
}

void OfferMealSort(Console& console, DataSet& dataSet, const SortPlatform& platform) {
  if (!ask(console, "Would you like to SORT Files ?")) return;
  dataSet.meals().requireWholeOnDisk();  // the sort would keep a part of a record last
  MessageBox(console);
  console.screen().writeAt(12, 25, "Please hold on...........     ");
  console.screen().writeAt(14, 25, "  ....Meal Entry is being sorted.");
  console.flush();
  SortMealFile(console, dataSet.meals(), platform);  // the sort shows its own dialogs
}

}  // namespace mw
