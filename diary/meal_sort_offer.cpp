/*
 * Puts a yes/no question in the message box and, for the sort offer, hands the meal file to the
 * sort on Y; any other answer leaves its order alone.
 */
#include "diary/meal_sort_offer.h"

#include "store/meal_file.h"
#include "ui/choice.h"
#include "ui/message_box.h"

namespace mw {

bool AskInMealEntryBox(Console& console, const std::string& question) {
  MessageBox(console);
  console.screen().writeAt(12, 23, question);
  console.screen().writeAt(14, 36, "(Y/N)");
  return YesNo(console);
}

void OfferMealSort(Console& console, DataSet& dataSet, const SortPlatform& platform) {
  if (!AskInMealEntryBox(console, "Would you like to SORT Files ?")) return;
  // Column 25 serves both hold-on lines.
  SortMealFileHoldingOn(console, dataSet.meals(), 25, "Please hold on...........     ",
                        "  ....Meal Entry is being sorted.", platform);
}

}  // namespace mw
