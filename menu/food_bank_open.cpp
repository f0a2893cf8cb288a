#include "menu/food_bank_open.h"

#include "base/error.h"
#include "menu/food_message.h"
#include "store/recipe_book.h"
#include "ui/tell_box.h"

namespace mw {

FoodBank& OpenFoodBank(Console& console, DataSet& dataSet) {
  FoodBank& bank = dataSet.foodBank();
  // A recipe save that was cut short is finished here, before any screen
  // can change the food bank underneath it. An unreadable recipe file is
  // told about by the food-bank list; the other screens do not need it.
  try {
    RecipeBook& book = dataSet.recipes();
    if (!book.droppedChange().empty()) TellInBox(console, book.droppedChange());
  } catch (const Error& e) {
    if (e.number() != err::InputPastEnd) throw;
  }
  if (bank.repaired()) TellFoodBankRebuilt(console, dataSet.name());
  return bank;
}

}  // namespace mw
