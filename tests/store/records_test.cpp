/*
 * Checks the fixed-length records byte by byte: where fields lie, how text and whole numbers fill
 * them, and what number a field gives back. The layouts are checked by adding up widths and
 * reserved gaps; then one meal record is filled, compared at fixed positions and passed through a
 * record file in a temporary folder. The last tests take the number format, the number reader and
 * the fitting of raw bytes one at a time.
 */
#include "store/records.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "store/files.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

namespace {

using mwtest::errorOf;

// The fields of a record, in file order, must tile it: each starts where the
// one before ended (the reserved stretches given as gaps) and the last ends at
// the record's length.
struct Span {
  mw::Field field;
  int gapBefore;  // reserved bytes in front of it
};

// Adds up gaps and widths from 0, so a wrong width shows at the fields behind it too, while a
// wrong offset shows only at its own field.
template <int Len>
void expectTiling(const std::vector<Span>& spans, int reservedAtEnd) {
  int at = 0;
  for (const auto& s : spans) {
    at += s.gapBefore;
    EXPECT_EQ(s.field.offset, at);
    at += s.field.width;
  }
  // Catches a last field that stops short of the record's end or runs past it: the food item's
  // fields and gaps come to 191, and 36 reserved bytes make 227.
  EXPECT_EQ(at + reservedAtEnd, Len);
}

TEST(Records, LayoutsMatchTheFiles) {
  EXPECT_EQ(mw::FoodNameRecord::Length, 26);
  EXPECT_EQ(mw::FoodItemRecord::Length, 227);
  EXPECT_EQ(mw::MealRecord::Length, 127);
  using N = mw::FoodNameRecord;
  expectTiling<26>({{N::ItemName, 0}, {N::Spare, 0}}, 0);
  using F = mw::FoodItemRecord;
  expectTiling<227>({{F::ItemName, 0},
                     {F::ServingUnit, 10},
                     {F::ServingSize, 0},
                     {F::Calories, 12},
                     {F::SatFat, 16},
                     {F::Cholesterol, 4},
                     {F::Sodium, 4},
                     {F::Carbohydrates, 15},
                     {F::Fiber, 4},
                     {F::Sugars, 4},
                     {F::Protein, 0},
                     {F::VitaminA, 0},
                     {F::VitaminC, 0},
                     {F::Calcium, 0},
                     {F::Iron, 0},
                     {F::Thiamin, 4},
                     {F::Niacin, 4}},
                    36);
  using M = mw::MealRecord;
  expectTiling<127>({{M::MealDate, 0},
                     {M::ItemName, 0},
                     {M::ServingUnit, 0},
                     {M::ServingSize, 0},
                     {M::Amount, 0},
                     {M::Calories, 0},
                     {M::SatFat, 0},
                     {M::Cholesterol, 0},
                     {M::Sodium, 0},
                     {M::Fiber, 0},
                     {M::Sugars, 0},
                     {M::Protein, 0},
                     {M::Carbohydrates, 0},
                     {M::VitaminA, 0},
                     {M::VitaminC, 0},
                     {M::Calcium, 0},
                     {M::Iron, 0},
                     {M::Thiamin, 0},
                     {M::Niacin, 0}},
                    0);
}

TEST(Records, NutrientOrderIsTheMealRecordOrder) {
  // Meal fields in nutrient order lie one after another from Calories on.
  for (int i = 1; i < mw::NutrientCount; ++i)
    EXPECT_EQ(mw::MealNutrientFields[i].offset,
              mw::MealNutrientFields[i - 1].offset + mw::MealNutrientFields[i - 1].width);
  // The food item's carbohydrates lie between sodium and fiber, yet take the
  // meal record's place in the order.
  EXPECT_EQ(mw::FoodNutrientFields[mw::Carbohydrates].offset, mw::FoodItemRecord::Carbohydrates.offset);
  // In the order of the food file the carbohydrates would stand at this index, so this check tells
  // the two orders apart.
  EXPECT_EQ(mw::FoodNutrientFields[mw::Fiber].offset, mw::FoodItemRecord::Fiber.offset);
}

TEST(Records, MealLineBytes) {
  mw::MealRecord m;
  m.set(mw::MealRecord::MealDate, "01/15/95");
  m.set(mw::MealRecord::ItemName, "APPLE, RAW, WITH SKIN, MEDIUM SIZE");  // cut at 25
  m.set(mw::MealRecord::ServingUnit, "each");
  m.set(mw::MealRecord::ServingSize, "   1    ");
  // The field holds five characters, so the rest of the text is dropped without an error.
  m.set(mw::MealRecord::Amount, "1.5 and more");
  m.set(mw::MealRecord::Calories, mw::wholeNumberField(120, 6));
  m.set(mw::MealRecord::Sodium, mw::wholeNumberField(-15, 7));
  m.set(mw::MealRecord::VitaminA, mw::wholeNumberField(999, 4));
  // The blank in the sign's place gives way to a fourth digit: 1250 fills the width, where 999
  // still has a blank in front.
  m.set(mw::MealRecord::Niacin, mw::wholeNumberField(1250, 4));
  const std::string& b = m.bytes();
  // Stops the test on a wrong length, since substr throws when its start lies past the end.
  ASSERT_EQ(b.size(), 127u);
  EXPECT_EQ(b.substr(0, 8), "01/15/95");
  EXPECT_EQ(b.substr(8, 25), "APPLE, RAW, WITH SKIN, ME");
  EXPECT_EQ(b.substr(33, 7), "each   ");
  EXPECT_EQ(b.substr(48, 5), "1.5 a");
  EXPECT_EQ(b.substr(53, 6), " 120  ");
  EXPECT_EQ(b.substr(72, 7), "-15    ");
  EXPECT_EQ(b.substr(103, 4), " 999");
  EXPECT_EQ(b.substr(123, 4), "1250");
  EXPECT_EQ(m.number(mw::MealRecord::Calories), 120);
  EXPECT_EQ(m.number(mw::MealRecord::Niacin), 1250);

  // Written and read back through the meal file unchanged.
  mwtest::TempFolder folder;
  {
    mw::RecordFile f("diet.mfl", mw::MealRecord::Length);
    f.append(m.bytes());
  }
  EXPECT_EQ(mwtest::TempFolder::read("diet.mfl"), b);
  mw::RecordFile f("diet.mfl", mw::MealRecord::Length);
  // Records are numbered from 1.
  mw::MealRecord back(f.read(1));
  EXPECT_EQ(back.bytes(), b);
}

// The cases sit at the edge of each width: -100 takes all four places, while -1000 needs five and
// is refused.
TEST(Records, WholeNumberField) {
  const struct {
    long long value;
    int width;
    const char* text;  // nullptr: does not fit
  } cases[] = {
      {120, 6, " 120  "},    {0, 4, " 0  "},         {-5, 4, "-5  "},     {999, 4, " 999"},
      {1250, 4, "1250"},     {-99, 4, "-99 "},       {-100, 4, "-100"},   {32767, 6, " 32767"},
      {-32768, 6, "-32768"}, {-32768, 7, "-32768 "}, {12345, 4, nullptr}, {-1000, 4, nullptr},
  };
  for (const auto& c : cases) {
    if (c.text) {
      EXPECT_EQ(mw::wholeNumberField(c.value, c.width), c.text) << c.value << " in " << c.width;
    } else {
      // A number too wide raises an error instead of being cut, since 12345 cut to four places
      // would read back as 1234.
      EXPECT_EQ(errorOf([&] { mw::wholeNumberField(c.value, c.width); }), mw::err::Overflow)
          << c.value << " in " << c.width;
    }
  }
}

// Reading skips blanks, tabs and line ends, even between digits, so "2 0" is 20. It stops at the
// first character that cannot belong to a number: "1.5oz" gives 1.5, and "a1" gives 0, as a blank
// field does.
TEST(Records, ReadingNumberFields) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {" 1.5    ", 1.5},  {"        ", 0},  {"2 0     ", 20},  {"a1      ", 0},
      {"  .25   ", 0.25}, {"-3      ", -3}, {"1.5oz   ", 1.5}, {"\t4\r\n    ", 4},
  };
  for (const auto& c : cases) {
    mw::FoodItemRecord r;
    r.set(mw::FoodItemRecord::ServingSize, c.text);
    EXPECT_DOUBLE_EQ(r.number(mw::FoodItemRecord::ServingSize), c.value) << '"' << c.text << '"';
  }
}

TEST(Records, ShortAndLongRecordBytesAreFittedToTheLength) {
  mw::FoodNameRecord shortOne(std::string("PEAR"));
  EXPECT_EQ(shortOne.bytes(), "PEAR" + std::string(22, ' '));
  mw::FoodNameRecord longOne(std::string(30, 'Z'));
  EXPECT_EQ(longOne.bytes().size(), 26u);
  // The name takes the first 25 bytes and Spare the 26th; the other four of the 30 are dropped.
  EXPECT_EQ(longOne.get(mw::FoodNameRecord::Spare), "Z");
}

}  // namespace
