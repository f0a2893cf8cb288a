/*
 * Checks the export of meal records to CSV in three steps: the date conversion alone, the whole
 * text made from a string of records, and the file written beside a data set's meal file. The meal
 * helper gives the bytes of one record, and a meal file is such records joined without separators.
 * The second test pins the text literally, so the last one can take mw::diaryCsv itself as the
 * expected content.
 */
#include "store/diary_csv.h"

#include <gtest/gtest.h>

#include "core/meal_fixture.h"
#include "store/csv.h"
#include "store/data_set.h"
#include "store/records.h"
#include "support/temp_folder.h"

namespace {

using mwtest::TempFolder;

// A meal line: the date, item, unit, amount and the fourteen values.
std::string meal(const std::string& date, const std::string& item, const std::string& unit, const std::string& amount,
                 const std::vector<std::string>& values) {
  mw::MealRecord r = mwtest::mealLine(date, item, {}, amount, unit);
  // The loop runs over values, so a shorter list leaves the remaining fields as mealLine made
  // them; a list longer than MealNutrientFields would index beyond it.
  for (std::size_t k = 0; k < values.size(); ++k) r.set(mw::MealNutrientFields[k], values[k]);
  return r.bytes();
}

TEST(DiaryCsv, DatesInIsoFormWithTheTwoDigitYearRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"01/15/93", "1993-01-15"}, {"03/15/25", "2025-03-15"}, {"12/31/69", "2069-12-31"},
      {"01/01/70", "1970-01-01"}, {"02/29/00", "2000-02-29"}, {"07/04/99", "1999-07-04"},
      {"7/4/99  ", "7/4/99"},     {"ab/cd/ef", "ab/cd/ef"},   {"        ", ""},  // not a date: kept as written
  };
  for (const auto& [date, iso] : cases) EXPECT_EQ(mw::isoDate(date), iso) << date;
}

TEST(DiaryCsv, HeaderThenOneRowPerMealLineWithPlainDecimals) {
  const std::vector<std::string> zeros(14, " 0");
  // Fields as a user may have left them: " 2 0" comes out as 20, the empty one and "abc" as 0, "
  // .5" as 0.5 and "-.25" as -0.25.
  std::vector<std::string> rescaled = {" 12.5", " .5", "-3", " 2 0", "",   "abc", " 1",
                                       " 2",    " 3",  " 4", " 5",   " 6", " 7",  "-.25"};
  const std::string meals = meal("01/15/93", "Bagel, plain", "each", "1", zeros) +
                            meal("01/15/93", "Cheese \"sharp\"", "oz", " .5", rescaled) +
                            meal("02/01/05", "Caf\x82 au lait", "cup", "2", zeros) + "01/0";  // a cut-off record
  // The output is UTF-8, so the single byte 82 hex in the third name becomes é. Only the names
  // with a comma or a quote are put in quotes, and inner quotes are doubled.
  const std::string expected =
      "date,item,amount,unit,calories,satfat_g,cholesterol_mg,sodium_mg,fiber_g,sugars_g,protein_g,carbohydrates_g,"
      "vitamin_a_pct,vitamin_c_pct,calcium_pct,iron_pct,thiamin_pct,niacin_pct\r\n"
      "1993-01-15,\"Bagel, plain\",1,each,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
      "1993-01-15,\"Cheese \"\"sharp\"\"\",0.5,oz,12.5,0.5,-3,20,0,0,1,2,3,4,5,6,7,-0.25\r\n"
      "2005-02-01,Café au lait,2,cup,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  EXPECT_EQ(mw::diaryCsv(meals), expected);
  const auto rows = mw::readCsv(expected);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[2].fields[1], "Cheese \"sharp\"");
}

TEST(DiaryCsv, WrittenWholeBesideTheMealFileWhichStaysAsItWas) {
  mw::DataSet dataSet("diet");
  mw::DataSet noneSet("none");
  TempFolder tmp;
  const std::string meals = meal("03/04/93", "Apple", "medium", "1", std::vector<std::string>(14, " 1"));
  TempFolder::write("diet.mfl", meals);
  // The result counts meal lines without the header: 1 here, 0 for the set that has no meal file.
  EXPECT_EQ(mw::writeDiary(dataSet), 1u);
  EXPECT_EQ(TempFolder::read("diet-diary.csv"), mw::diaryCsv(meals));
  EXPECT_EQ(TempFolder::read("diet.mfl"), meals);
  EXPECT_EQ(mw::writeDiary(noneSet), 0u) << "no meal file: the header alone";
  EXPECT_EQ(mw::readCsv(TempFolder::read("none-diary.csv")).size(), 1u);
}

}  // namespace
