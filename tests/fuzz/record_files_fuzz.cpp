// The record-file readers on any bytes: a meal file and a food-bank pair cut
// from the input (at the first two 0xFF bytes) are read through RecordFile,
// FieldView and FoodBank; they give records or a numbered error, and a food
// bank that opens is a parallel pair afterwards.
#include <algorithm>
#include <cstdint>

#include "base/error.h"
#include "fuzz_support.h"
#include "store/field_view.h"
#include "store/files.h"
#include "store/food_bank.h"
#include "store/records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mwfuzz::enterScratchFolder();
  const std::string input = mwfuzz::textOf(data, size);
  const std::string meals = mwfuzz::part(input, '\xFF', 0);
  const std::string items = mwfuzz::part(input, '\xFF', 1);
  const std::string names = mwfuzz::part(input, '\xFF', 2);
  mw::writeFileAtomic("diet.mfl", meals);
  mw::writeFileAtomic("diet.hfl", items);
  // With fewer than two cuts there is no .dsc: the bank is rebuilt from .hfl.
  if (std::count(input.begin(), input.end(), '\xFF') >= 2)
    mw::writeFileAtomic("diet.dsc", names);
  else if (mw::fileExists("diet.dsc"))
    mw::deleteFile("diet.dsc");

  try {
    mw::RecordFile file("diet.mfl", mw::MealRecord::Length);
    const long count = file.count();
    if (static_cast<std::uint64_t>(count) != meals.size() / mw::MealRecord::Length) __builtin_trap();
    mw::FieldView view(file, {mw::MealRecord::MealDate, mw::MealRecord::ItemName, mw::MealRecord::Niacin});
    for (long n = 1; n <= count; ++n) {
      mw::MealRecord r(file.read(n));
      for (mw::Field f : mw::MealNutrientFields) (void)r.number(f);
      view.read(n);
      if (view.field(0) != r.get(mw::MealRecord::MealDate)) __builtin_trap();
    }
    // One past the end is error 62, never a short record.
    try {
      (void)file.read(count + 1);
      __builtin_trap();
    } catch (const mw::Error& e) {
      if (e.number() != mw::err::InputPastEnd) __builtin_trap();
    }
  } catch (const mw::Error&) {
  }

  try {
    mw::FoodBank bank("diet");
    for (long n = 1; n <= bank.count(); ++n) {
      if (bank.nameRecord(n).get(mw::FoodNameRecord::ItemName) != bank.item(n).get(mw::FoodItemRecord::ItemName))
        __builtin_trap();
      (void)bank.name(n);
      for (mw::Field f : mw::FoodNutrientFields) (void)bank.item(n).number(f);
    }
    (void)bank.firstAtOrAfter(input.substr(0, 3));
    (void)bank.findName(input.substr(0, 8));
    // What the bank holds on disk now is the pair it read.
    mw::FoodBank again("diet");
    if (again.count() != bank.count() || again.repaired()) __builtin_trap();
  } catch (const mw::Error&) {
  }
  return 0;
}
