#include "store/data_set.h"

#include "store/records.h"

namespace mw {

DataSet::DataSet(std::string name) : name_(std::move(name)), meals_(mealFile(name_)), notes_(name_) {}

FoodBank& DataSet::foodBank() {
  if (bank_)
    *bank_ = FoodBank(name_);
  else
    bank_.emplace(name_);
  return *bank_;
}

std::optional<FoodItemRecord> DataSet::checkedFoodItem(long n) {
  // The names listed came from the last reading (rebuilt or not) while the
  // files are still the ones it read or wrote.
  if (bank_ && !bank_->changedElsewhere()) {
    if (n < 1 || n > bank_->count()) return std::nullopt;
    return bank_->item(n);
  }
  const FoodBank& bank = foodBank();
  if (bank.repaired() || n < 1 || n > bank.count()) return std::nullopt;
  return bank.item(n);
}

RecipeBook& DataSet::recipes() {
  if (!bank_) foodBank();
  recipes_.reset();
  recipes_.emplace(*bank_);
  return *recipes_;
}

}  // namespace mw
