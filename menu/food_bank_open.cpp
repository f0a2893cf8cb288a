#include "menu/food_bank_open.h"

#include "base/error.h"
#include "menu/food_message.h"
#include "store/recipe_book.h"
#include "ui/tell_box.h"

namespace mw {

FoodBank OpenFoodBank(Console& console, const std::string& dataSet) {
  FoodBank bank(dataSet);
  // A recipe save that was cut short is finished here, before any screen
  // can change the food bank underneath it. An unreadable recipe file is
  // told about by the food-bank list; the other screens do not need it.
  try {
    RecipeBook finish(bank);
    if (!finish.droppedChange().empty()) TellInBox(console, finish.droppedChange());
  } catch (const Error& e) {
    if (e.number() != err::InputPastEnd) throw;
  }
  if (bank.repaired()) TellFoodBankRebuilt(console, dataSet);
  return bank;
}

}  // namespace mw
