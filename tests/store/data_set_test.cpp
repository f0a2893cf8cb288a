#include "store/data_set.h"

#include <gtest/gtest.h>

#include "store/files.h"
#include "support/temp_folder.h"

namespace {

using mw::FoodItemRecord;
using mwtest::TempFolder;

FoodItemRecord food(const std::string& name) {
  FoodItemRecord r;
  r.set(FoodItemRecord::ItemName, name);
  r.set(FoodItemRecord::ServingSize, " 1");
  return r;
}

std::string nameBytes(const FoodItemRecord& r) {
  mw::FoodNameRecord n;
  n.set(mw::FoodNameRecord::ItemName, r.get(FoodItemRecord::ItemName));
  return n.bytes();
}

// A data set made on a folder of its own finds every file there by its name.
TEST(DataSet, FindsItsFilesByItsNameInTheCurrentFolder) {
  TempFolder tmp;
  mw::DataSet diet("diet");
  EXPECT_EQ(diet.name(), "diet");
  EXPECT_EQ(diet.meals().fileName(), "diet.mfl");
  EXPECT_EQ(diet.foodBank().count(), 0) << "no files: an empty food bank";
  EXPECT_TRUE(diet.recipes().recipes().empty());
  EXPECT_FALSE(diet.goals().found);

  const FoodItemRecord apple = food("Apple"), bagel = food("Bagel");
  diet.foodBank().add(bagel);
  diet.foodBank().add(apple);
  EXPECT_EQ(TempFolder::read("diet.hfl"), apple.bytes() + bagel.bytes());
  EXPECT_EQ(TempFolder::read("diet.dsc"), nameBytes(apple) + nameBytes(bagel));

  diet.saveGoals(mw::defaultGoals());
  EXPECT_TRUE(mw::fileExists("diet.gol"));
  EXPECT_TRUE(diet.goals().found);

  std::string record(mw::MealRecord::Length, ' ');
  diet.meals().refresh().append(record);
  EXPECT_EQ(TempFolder::read("diet.mfl"), record);
  mw::DataSet other("other");
  EXPECT_EQ(other.foodBank().count(), 0) << "another name, other files";
}

// The food chosen is the one whose name was listed: while the files stay as
// they were read it is served from memory; a change is read again, and a
// reading that had to rebuild the names gives nothing.
TEST(DataSet, CheckedFoodItemAgreesWithTheFilesAtTheMomentOfUse) {
  TempFolder tmp;
  const FoodItemRecord a = food("Almonds"), f = food("Alfalfa"), b = food("Banana");
  TempFolder::write("diet.hfl", a.bytes() + b.bytes());
  TempFolder::write("diet.dsc", nameBytes(a) + nameBytes(b));
  mw::DataSet diet("diet");
  EXPECT_FALSE(diet.foodBank().repaired());
  ASSERT_TRUE(diet.checkedFoodItem(1));
  EXPECT_EQ(diet.checkedFoodItem(1)->bytes(), a.bytes());
  EXPECT_FALSE(diet.checkedFoodItem(3));
  EXPECT_FALSE(diet.checkedFoodItem(0));

  // A save cut between its renames: Alfalfa went in before Almonds in .hfl.
  TempFolder::write("diet.hfl", f.bytes() + a.bytes() + b.bytes());
  EXPECT_FALSE(diet.checkedFoodItem(1)) << "record 1 was listed as Almonds";
  EXPECT_EQ(TempFolder::read("diet.dsc"), nameBytes(f) + nameBytes(a) + nameBytes(b));
  EXPECT_EQ(diet.checkedFoodItem(2)->bytes(), a.bytes());
  EXPECT_FALSE(diet.foodBank().repaired()) << "told once: the pair agrees from then on";

  // A change that needs no rebuild is read again and served as it is now.
  TempFolder::write("diet.hfl", b.bytes());
  TempFolder::write("diet.dsc", nameBytes(b));
  EXPECT_EQ(diet.checkedFoodItem(1)->bytes(), b.bytes());
  EXPECT_FALSE(diet.checkedFoodItem(2));
}

}  // namespace
