/*
 * Enters meals date by date, then offers to sort the file.
 */
#include "core/meal_entry_loop.h"

#include "core/enter_meal_date.h"
#include "core/meal_entry.h"
#include "diary/meal_sort_offer.h"

namespace mw {

void MealEntryLoop(Console& console, DataSet& dataSet, const SortPlatform& platform) {
  do {
    const std::optional<std::string> date = EnterMealDate(console);
    // Leaving the date prompt also skips the sort offer, even after earlier dates.
    if (!date) return;
    MealEntry(console, dataSet, *date);
  } while (AskInMealEntryBox(console, "Would you like to enter another date?"));
  OfferMealSort(console, dataSet, platform);
}

}  // namespace mw
