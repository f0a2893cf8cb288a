/*
 * Reads the names file of a data set into memory once and answers the list and the letter search
 * from those bytes. What is written to the file afterwards is not seen by an object that already
 * exists.
 */
#include "store/food_names.h"

#include "base/error.h"
#include "store/files.h"
#include "store/food_bank.h"
#include "store/records.h"

namespace mw {

FoodNames::FoodNames(const std::string& dataSet) {
  const std::string file = foodNameFile(dataSet);
  if (!fileExists(file)) RecordFile created(file, FoodNameRecord::Length);
  bytes_ = readWholeFile(file);
  count_ = static_cast<long>(bytes_.size() / FoodNameRecord::Length);
}

std::string_view FoodNames::name(long n) const {
  if (n < 1 || n > count_) raise(err::BadRecordNumber, "food name record " + std::to_string(n));
  const auto at = static_cast<std::size_t>(n - 1) * FoodNameRecord::Length + FoodNameRecord::ItemName.offset;
  // The view points into bytes_, so it must not outlive this object.
  return std::string_view(bytes_).substr(at, FoodNameRecord::ItemName.width);
}

long FoodNames::firstAtOrAfter(std::string_view letters) const {
  const std::string key = upperLetters(letters);
  // Scans from the front, so the result is the first match; empty letters give record 1 when there
  // is one.
  for (long n = 1; n <= count_; ++n)
    if (nameAtOrAfter(name(n), key)) return n;
  return count_ + 1;
}

}  // namespace mw
