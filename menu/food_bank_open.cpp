#include "menu/food_bank_open.h"

#include "menu/food_message.h"

namespace mw {

FoodBank openFoodBank(Console& console, const std::string& dataSet) {
  FoodBank bank(dataSet);
  if (bank.repaired()) tellFoodBankRebuilt(console, dataSet);
  return bank;
}

}  // namespace mw
