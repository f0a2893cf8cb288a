#include "store/data_set.h"

#include "store/records.h"

namespace mw {

DataSet::DataSet(std::string name) : name_(std::move(name)), meals_(mealFile(name_)) {}

FoodBank& DataSet::foodBank() {
  // Stamped before the reading: a writer during it (the reading's own
  // rebuild of .dsc too) leaves a stamp that moved.
  itemsStamp_ = fileStamp(foodItemFile(name_));
  namesStamp_ = fileStamp(foodNameFile(name_));
  bankRecent_ = stampTooRecent(itemsStamp_) || stampTooRecent(namesStamp_);
  if (bank_)
    *bank_ = FoodBank(name_);
  else
    bank_.emplace(name_);
  return *bank_;
}

bool DataSet::bankUnchanged() const {
  return bank_ && !bankRecent_ && fileStamp(foodItemFile(name_)) == itemsStamp_ &&
         fileStamp(foodNameFile(name_)) == namesStamp_;
}

std::optional<FoodItemRecord> DataSet::checkedFoodItem(long n) {
  const FoodBank& bank = bankUnchanged() ? *bank_ : foodBank();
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
