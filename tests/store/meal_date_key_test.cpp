#include "store/meal_date_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MealDateKey, TextsThatAreNoDatesFirstThenDatesByYearMonthAndDay) {
  // In ascending order; each compares below every one after it.
  const std::vector<std::string> ascending{
      std::string(8, '\0'),  // the smallest bytes there are
      "        ",
      "  /  /  ",
      "00/12/25",  // month 0
      "01/00/25",  // day 0
      "01/01/9 ",
      "01/32/25",  // day 32
      "13/01/99",  // month 13
      "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF",  // the largest bytes there are, still no date
      "01/01/70",
      "12/31/96",
      "01/01/97",
      "12/31/99",
      "01/01/00",
      "02/29/00",
      "02/31/25",  // the field takes day 31 in every month: between 02/30 and 03/01
      "03/01/25",
      "12/31/25",
      "01/01/26",
      "01/05/26",
      "12/31/69",
  };
  for (std::size_t i = 0; i < ascending.size(); ++i)
    for (std::size_t j = i + 1; j < ascending.size(); ++j)
      EXPECT_LT(mw::mealDateKey(ascending[i]), mw::mealDateKey(ascending[j])) << ascending[i] << " " << ascending[j];
}

TEST(MealDateKey, ShortTextsCompareAsTheirBytes) {
  // Key bytes shorter than a date: no date, ordered as text.
  EXPECT_LT(mw::mealDateKey("AB"), mw::mealDateKey("AC"));
  EXPECT_LT(mw::mealDateKey("A"), mw::mealDateKey("AA"));
  EXPECT_LT(mw::mealDateKey("12/31/9"), mw::mealDateKey("01/01/70"));
}

}  // namespace
