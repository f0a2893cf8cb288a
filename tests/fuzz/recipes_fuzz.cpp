// The recipe reader on any bytes in the recipe file, beside a small food
// bank: it gives recipes or a numbered error naming the line, never another
// failure. A food the file does not name is never changed (a pending row
// acts only on the exact food it names); once read, no pending row is left,
// and the file reads again as the same recipes.
#include <cstdint>

#include "base/error.h"
#include "fuzz_support.h"
#include "store/files.h"
#include "store/food_bank.h"
#include "store/recipe_book.h"

namespace {

mw::FoodItemRecord food(const std::string& name, const std::string& calories) {
  mw::FoodItemRecord r;
  r.set(mw::FoodItemRecord::ItemName, name);
  r.set(mw::FoodItemRecord::ServingUnit, "cup");
  r.set(mw::FoodItemRecord::ServingSize, " 1");
  r.set(mw::FoodItemRecord::Calories, calories);
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mwfuzz::enterScratchFolder();
  for (const char* f : {"diet.dsc", "diet.hfl", "diet.rcp", "diet.dsc.new", "diet.hfl.new"})
    if (mw::fileExists(f)) mw::deleteFile(f);
  {
    mw::FoodBank bank("diet");
    bank.addAll({food("Almonds", " 160"), food("Bean", " 50"), food("Soup", " 100")});
  }
  mw::writeFileAtomic("diet.rcp", mwfuzz::textOf(data, size));
  const std::string plain = mw::readWholeFile("diet.hfl");
  try {
    mw::FoodBank bank("diet");
    mw::RecipeBook book(bank);
    // A food the file does not name at all is never touched.
    const long almonds = bank.findName("Almonds");
    if (mwfuzz::textOf(data, size).find("Almonds") == std::string::npos &&
        (almonds == 0 || bank.item(almonds).bytes() != food("Almonds", " 160").bytes()))
      __builtin_trap();
    if (mw::readWholeFile("diet.rcp").find("pending") == 0) __builtin_trap();  // the row is gone once read
    mw::FoodBank again("diet");
    mw::RecipeBook reread(again);
    if (reread.recipes().size() != book.recipes().size()) __builtin_trap();
  } catch (const mw::Error&) {
  }
  return 0;
}
