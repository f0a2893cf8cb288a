#include "menu/food_bank_open.h"

#include "menu/food_message.h"

namespace mw {

FoodBank openFoodBank(Console& console, const std::string& dataSet) {
  FoodBank bank(dataSet);
  if (bank.repaired())
    tellInBox(console,
              {"The two files of the food bank did not agree.", "The name list " + dataSet + ".dsc has been rebuilt",
               "from the food items in " + dataSet + ".hfl."});
  return bank;
}

}  // namespace mw
