#pragma once
// The names file of a data set (<name>.dsc) read whole in one go: the list
// the meal-entry picker shows and searches, record for record the food
// bank's order.
#include <string>
#include <string_view>

namespace mw {

class FoodNames {
 public:
  // A missing file is created empty, as opening it for records does.
  explicit FoodNames(const std::string& dataSet);

  // Whole records: the file length divided by 26, a remainder dropped.
  long count() const { return count_; }
  // The 25-character ItemName of record n (from 1); outside 1 to count is error 63.
  std::string_view name(long n) const;
  // The letter search of the food bank: the first record at or after the
  // letters (see nameAtOrAfter); count + 1 when there is none.
  long firstAtOrAfter(std::string_view letters) const;

 private:
  std::string bytes_;
  long count_ = 0;
};

}  // namespace mw
