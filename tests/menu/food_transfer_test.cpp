// Foods coming in from the USDA table and from CSV files, and the diary going out.
#include <gtest/gtest.h>

#include "menu/diary_export_screen.h"
#include "menu/food_csv_import.h"
#include "menu/food_form.h"
#include "menu/food_usda_screen.h"
#include "store/csv.h"
#include "store/data_set.h"
#include "store/diary_csv.h"
#include "store/files.h"
#include "store/food_bank.h"
#include "support/temp_folder.h"
#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace {

namespace key = mw::key;
using mw::HeadlessConsole;
using mwtest::TempFolder;

const std::string Header =
    "name,serving_unit,serving_size,calories,satfat_g,cholesterol_mg,sodium_mg,carbohydrates_g,fiber_g,"
    "sugars_g,protein_g,vitamin_a_pct,vitamin_c_pct,calcium_pct,iron_pct,thiamin_pct,niacin_pct\r\n";

// Each row is searched alone, so a text that runs over onto the next row is not found.
bool screenHas(const HeadlessConsole& con, const std::string& text) {
  for (int r = 1; r <= 25; ++r)
    if (con.rowText(r).find(text) != std::string::npos) return true;
  return false;
}

// The same choices are played twice: once with the keys ending at the form, to look at what it was
// filled with, and once to the end, to look at what was stored.
TEST(UsdaFoodScreen, AFoodWithAHouseholdMeasureFillsTheForm) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  HeadlessConsole con;
  // "butter salted" finds "Butter, salted" first; its measures are cup, tbsp, pat, stick.
  con.type("butter salted").press(key::Enter).press(key::Enter);
  con.press(key::Down).press(key::Enter);  // 1 tbsp = 14.2 g
  con.type("2").press(key::Enter);         // two tablespoons make one serving
  // The keys end while the form still waits for one, and the exception leaves the form standing on
  // the console. The check of keysLeft then proves that the screen got this far and did not stop
  // earlier.
  try {
    mw::AddFromUsdaScreen(con, dataSet);
  } catch (const mw::ScriptExhausted&) {
  }
  EXPECT_EQ(con.keysLeft(), 0u) << "every key was read";
  // The form, filled in: 717 kcal per 100 g, 28.4 g.
  EXPECT_TRUE(screenHas(con, "A D D   A   F O O D"));
  EXPECT_EQ(con.text(7, 24, 14), "Butter, salted");
  EXPECT_EQ(con.text(9, 24, 4), "tbsp");
  EXPECT_EQ(con.text(10, 24, 2), "2 ");
  EXPECT_EQ(con.text(13, 24, 4), "204 ");  // 203.628
  // Filling in the form stores nothing; only the second run, with F10 and Enter, may add to the
  // bank.
  EXPECT_EQ(mw::FoodBank("diet").count(), 0);

  HeadlessConsole save;
  save.type("butter salted").press(key::Enter).press(key::Enter).press(key::Down).press(key::Enter);
  save.type("2").press(key::Enter).press(key::F10).press(key::Enter);
  // No catch here: after F10 and Enter the screen must return by itself, and running out of keys
  // would fail the test.
  mw::AddFromUsdaScreen(save, dataSet);
  mw::FoodBank bank("diet");
  ASSERT_EQ(bank.count(), 1);
  const mw::FoodForm f = mw::formFromRecord(bank.item(1));
  // Name, unit and size come first, then the nutrients in the order of the mw constants, where
  // carbohydrates follow protein, unlike the CSV columns. The size is the 2 that was typed, and
  // the values are for both tablespoons: 717 * 28.4 / 100 = 203.628, stored as 204.
  const std::array<std::string, mw::FoodForm::FieldCount> expected{"Butter, salted",
                                                                   "tbsp",
                                                                   "2",
                                                                   "204",
                                                                   "14.6",
                                                                   "61",
                                                                   "203",
                                                                   "0.0",
                                                                   "0.0",
                                                                   "0.2",
                                                                   "0.0",
                                                                   "14",
                                                                   "0",
                                                                   "1",
                                                                   "0",
                                                                   "0",
                                                                   "0"};
  EXPECT_EQ(f.text, expected);
  EXPECT_TRUE(screenHas(save, "Added to the food bank:"));
}

TEST(UsdaFoodScreen, GramsAndANameShortenedToFit) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  HeadlessConsole con;
  // "Butter, whipped, with salt" (26 characters) in grams: the last choice.
  con.type("butter whipped").press(key::Enter).press(key::Enter);
  for (int i = 0; i < 4; ++i) con.press(key::Down);
  con.press(key::Enter).press(key::Enter);  // 100 g, the default
  // The refusal must keep the form open with its contents, because the next keys go on editing it:
  // Backspace takes the final "t" off the name, and the second F10 is accepted.
  con.press(key::F10);                      // refused: too long
  con.press(key::Backspace).press(key::F10).press(key::Enter);
  mw::AddFromUsdaScreen(con, dataSet);
  mw::FoodBank bank("diet");
  ASSERT_EQ(bank.count(), 1);
  // 25 characters are left, which the form accepts.
  EXPECT_EQ(bank.name(1), "Butter, whipped, with sal");
  const mw::FoodForm f = mw::formFromRecord(bank.item(1));
  EXPECT_EQ(f.text[mw::FoodForm::Unit], "g");
  EXPECT_EQ(f.text[mw::FoodForm::Size], "100");
  EXPECT_EQ(f.text[mw::FoodForm::FirstValue + mw::Calories], "717");
  // 0.16 / 18 is 0.89 %, which rounds to 1. The serving is the same 100 g the table counts in, so
  // the calories above stay 717.
  EXPECT_EQ(f.text[mw::FoodForm::FirstValue + mw::Iron], "1");  // 0.16 mg of 18
}

// A search without a hit keeps the screen open and waiting, so the first run ends by running out
// of keys. The second goes in as far as a chosen food and must find its way out with Esc alone.
TEST(UsdaFoodScreen, NothingFoundSaysSoAndEscGoesBack) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  HeadlessConsole con;
  con.type("zzqx").press(key::Enter);
  try {
    mw::AddFromUsdaScreen(con, dataSet);
  } catch (const mw::ScriptExhausted&) {
  }
  EXPECT_EQ(con.keysLeft(), 0u) << "every key was read";
  EXPECT_TRUE(screenHas(con, "No food of the table holds all these words."));
  HeadlessConsole back;
  back.type("apple").press(key::Enter).press(key::Enter).press(key::Esc).press(key::Esc).press(key::Esc);
  mw::AddFromUsdaScreen(back, dataSet);
  // Looking through the table and leaving must not even create the bank's file.
  EXPECT_FALSE(mw::fileExists("diet.hfl"));
}

TEST(FoodImport, NewFoodsAddedKnownOnesSkippedBadRowsRefused) {
  TempFolder tmp;
  {
    // The block ends this bank's life before the import opens its own on the same data set.
    mw::FoodBank bank("diet");
    mw::FoodForm f = mw::newFoodForm();
    f.text[mw::FoodForm::Name] = "Apple";
    f.text[mw::FoodForm::Unit] = "medium";
    bank.add(mw::recordFromForm(f));
  }
  const std::string csv = Header +
                          "\"Bagel, plain\",each,1,245,0.1,0,430,48,2,6,10,0,0,8,16,30,20\r\n"
                          "APPLE,medium,1,95,0.1,0,2,25.1,4.4,18.9,0.5,2,14,1,1,2,1\r\n"
                          "Cheese,oz,1,abc,6,30,176,0.4,0,0.1,7,6,0,20,1,0,0\r\n"
                          "Dates,each,1,20,0,0,0,5.3,0.6,4.5,0.2,0,0,0,0,0,0\r\n"
                          "dates,each,1,20,0,0,0,5.3,0.6,4.5,0.2,0,0,0,0,0,0\r\n";
  mw::FoodBank bank("diet");
  const mw::ImportReport r = mw::importFoods(bank, csv);
  // Bagel and Dates are added and APPLE is skipped. The second dates counts as refused, not
  // skipped, because its twin comes from the same file and was not in the bank before.
  EXPECT_EQ(r.added, 2);
  EXPECT_EQ(r.skipped, 1);
  EXPECT_EQ(r.refused, 2);
  EXPECT_EQ(r.firstRefusedLine, 4);
  EXPECT_EQ(r.firstRefusedReason, "calories \"abc\" is not a number");
  // A bank opened anew shows what was really stored, not what the importing object holds in
  // memory.
  mw::FoodBank after("diet");
  ASSERT_EQ(after.count(), 3);
  EXPECT_EQ(after.name(1), "Apple");
  // The APPLE row brought 95 calories, so a 0 here proves that it did not overwrite the old
  // record. The field is six characters wide, with a blank before the figure and blanks after it.
  EXPECT_EQ(after.item(1).get(mw::FoodItemRecord::Calories), " 0    ");  // the food there is kept as it was
  EXPECT_EQ(after.name(2), "Bagel, plain");
  EXPECT_EQ(after.name(3), "Dates");
  EXPECT_EQ(after.item(2).get(mw::FoodItemRecord::Carbohydrates), " 48   ");

  // A file that cannot be read at all adds nothing.
  const std::string before = TempFolder::read("diet.hfl");
  // Missing columns and a quote that is never closed spoil the file as a whole, so they throw and
  // are not counted as refused rows. Comparing the bytes of the bank shows that nothing was
  // written before the throw.
  EXPECT_THROW(mw::importFoods(after, "name,serving_unit\r\nx,y\r\n"), mw::CsvError);
  EXPECT_THROW(mw::importFoods(after, Header + "\"open,quote\r\n"), mw::CsvError);
  EXPECT_EQ(TempFolder::read("diet.hfl"), before);
}

TEST(FoodImport, TheScreenAsksForTheFileAndReports) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  TempFolder::write("mine.csv", Header +
                                    "Bagel,each,1,245,0.1,0,430,48,2,6,10,0,0,8,16,30,20\r\n"
                                    "Cheese,oz,0,110,6,30,176,0.4,0,0.1,7,6,0,20,1,0,0\r\n");
  HeadlessConsole con;
  // The first two names are turned down and the screen asks again each time, so the third is still
  // read in the same run.
  con.type("nothere.csv").press(key::Enter);
  con.type("../mine.csv").press(key::Enter);
  con.type("mine.csv").press(key::Enter);
  try {
    mw::ImportFoodsScreen(con, dataSet);
  } catch (const mw::ScriptExhausted&) {
  }
  EXPECT_EQ(con.keysLeft(), 0u) << "every key was read";
  EXPECT_TRUE(screenHas(con, "Foods added:                   1"));
  EXPECT_TRUE(screenHas(con, "Skipped (already in the bank): 0"));
  EXPECT_TRUE(screenHas(con, "Refused:                       1"));
  EXPECT_TRUE(screenHas(con, "First refused: line 3:"));
  EXPECT_TRUE(screenHas(con, "serving_size \"0\" is not more than 0"));
  EXPECT_EQ(mw::FoodBank("diet").count(), 1);

  // Each message gets a run of its own, ending right after the wrong name, since a later answer
  // would change the screen.
  HeadlessConsole wrong;
  wrong.type("nothere.csv").press(key::Enter);
  try {
    mw::ImportFoodsScreen(wrong, dataSet);
  } catch (const mw::ScriptExhausted&) {
  }
  EXPECT_EQ(wrong.keysLeft(), 0u) << "every key was read";
  EXPECT_TRUE(screenHas(wrong, "There is no file nothere.csv here."));
  // The prompt tells a newcomer where the columns are described.
  EXPECT_EQ(wrong.rowText(11).substr(18, 43), "The columns are those of starter-foods.csv,");
  // substr counts from 0 and the screen's columns from 1, so both lines of the prompt begin in
  // column 19.
  EXPECT_EQ(wrong.rowText(12).substr(18, 41), "described in man mealwise and the README.");
  HeadlessConsole unsafe;
  unsafe.type("../mine.csv").press(key::Enter);
  try {
    mw::ImportFoodsScreen(unsafe, dataSet);
  } catch (const mw::ScriptExhausted&) {
  }
  EXPECT_EQ(unsafe.keysLeft(), 0u) << "every key was read";
  EXPECT_TRUE(screenHas(unsafe, "Type the name of a file of this folder."));
}

// Builds the bytes of one meal line. The values go into MealNutrientFields from its first field
// on, so there must not be more of them than that table has fields; with fewer, the remaining
// fields stay as a new record has them.
std::string mealLine(const std::string& date, const std::string& item, const std::string& unit,
                     const std::string& amount, const std::vector<std::string>& values) {
  mw::MealRecord r;
  r.set(mw::MealRecord::MealDate, date);
  r.set(mw::MealRecord::ItemName, item);
  r.set(mw::MealRecord::ServingUnit, unit);
  r.set(mw::MealRecord::ServingSize, " 1");
  r.set(mw::MealRecord::Amount, amount);
  for (std::size_t k = 0; k < values.size(); ++k) r.set(mw::MealNutrientFields[k], values[k]);
  return r.bytes();
}

TEST(DiaryExport, TheScreenWritesTheFileAndSaysWhere) {
  mw::DataSet dataSet("diet");
  mw::DataSet otherSet("other");
  TempFolder tmp;
  const std::string meals = mealLine("03/04/93", "Apple", "medium", "1", std::vector<std::string>(14, " 1"));
  TempFolder::write("diet.mfl", meals);
  HeadlessConsole con;
  con.press(key::Enter);
  mw::ExportDiaryScreen(con, dataSet);
  // The file must hold just what diaryCsv makes of the same bytes, and the diary itself must come
  // through the export unchanged.
  EXPECT_EQ(TempFolder::read("diet-diary.csv"), mw::diaryCsv(meals));
  EXPECT_EQ(TempFolder::read("diet.mfl"), meals);
  EXPECT_TRUE(screenHas(con, "1 meal line written to diet-diary.csv"));

  HeadlessConsole none;
  none.press(key::Enter);
  mw::ExportDiaryScreen(none, otherSet);  // no meal file: a header only
  EXPECT_EQ(mw::readCsv(TempFolder::read("other-diary.csv")).size(), 1u);
  EXPECT_FALSE(mw::fileExists("other.mfl"));
  // The wording follows the count: "1 meal line" above, but "0 meal lines" here.
  EXPECT_TRUE(screenHas(none, "0 meal lines written to other-diary.csv"));
}

}  // namespace
