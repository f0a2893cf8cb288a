/*
 * Checks how CSV text becomes food records and how those records become the two files of a food
 * bank. Text goes to the lenient reader, which returns foods and refused rows side by side, or to
 * the strict one, which throws on a bad row. Each food carries an item record of 227 bytes and a
 * name record of 26. The later tests hand such foods to writeFoodBank, then read the .hfl and .dsc
 * files back as raw bytes to check order and that both files agree record by record.
 */
#include "store/food_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "store/glyph_text.h"
#include "support/temp_folder.h"

namespace {

const std::string Header =
    "name,serving_unit,serving_size,calories,satfat_g,cholesterol_mg,sodium_mg,carbohydrates_g,"
    "fiber_g,sugars_g,protein_g,vitamin_a_pct,vitamin_c_pct,calcium_pct,iron_pct,thiamin_pct,"
    "niacin_pct,uid\r\n";

// Binary mode keeps the line ends as they are in the file. A file that can't be opened gives an
// empty string here, which the reader then refuses as an empty file.
std::string starterCsv() {
  std::ifstream in(MW_SOURCE_DIR "/data/starter-foods.csv", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Strips the padding on the right only. The blank that stands before a number stays, so this suits
// text fields, not comparisons of numeric ones.
std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Text starts at the first character of its field, while a number gets a blank before it; both are
// padded on the right to the field's width. So 0.5 in the 8 characters of the serving size is a
// blank, three characters and four more blanks.
TEST(FoodImport, RowBecomesRecordFieldsByColumnName) {
  auto foods = mw::readFoodCsvStrict(
      Header + "\"Applesauce, unsweetened\",cup,0.5,51,1.5,0,2,13.7,1.3,11.5,0.2,1,2,0,4,3,7,09019\r\n");
  ASSERT_EQ(foods.size(), 1u);
  const mw::FoodItemRecord& r = foods[0].item;
  using F = mw::FoodItemRecord;
  EXPECT_EQ(r.get(F::ItemName), "Applesauce, unsweetened  ");
  // The name has 23 characters, so two blanks fill its 25 and a third is the spare byte that ends
  // the name record.
  EXPECT_EQ(foods[0].name.bytes(), "Applesauce, unsweetened   ");
  EXPECT_EQ(r.get(F::ServingUnit), "cup    ");
  EXPECT_EQ(r.get(F::ServingSize), " 0.5    ");
  EXPECT_EQ(r.get(F::Calories), " 51   ");
  EXPECT_EQ(r.get(F::SatFat), " 1.5  ");
  EXPECT_EQ(r.get(F::Cholesterol), " 0     ");
  EXPECT_EQ(r.get(F::Sodium), " 2     ");
  EXPECT_EQ(r.get(F::Carbohydrates), " 13.7 ");
  EXPECT_EQ(r.get(F::Fiber), " 1.3  ");
  EXPECT_EQ(r.get(F::Sugars), " 11.5 ");
  EXPECT_EQ(r.get(F::Protein), " 0.2  ");
  EXPECT_EQ(r.get(F::VitaminA), " 1  ");
  EXPECT_EQ(r.get(F::VitaminC), " 2  ");
  EXPECT_EQ(r.get(F::Calcium), " 0  ");
  EXPECT_EQ(r.get(F::Iron), " 4  ");
  EXPECT_EQ(r.get(F::Thiamin), " 3  ");
  EXPECT_EQ(r.get(F::Niacin), " 7  ");
  // Everything else of the record stays blank.
  std::string rest = r.bytes();
  // Blanks out the 17 known fields by their offset and width. Whatever is left must be 227 blanks,
  // so a value written outside its field, or the uid ending up in the record, would fail here.
  for (auto f : {F::ItemName, F::ServingUnit, F::ServingSize, F::Calories, F::SatFat, F::Cholesterol, F::Sodium,
                 F::Carbohydrates, F::Fiber, F::Sugars, F::Protein, F::VitaminA, F::VitaminC, F::Calcium, F::Iron,
                 F::Thiamin, F::Niacin})
    rest.replace(f.offset, f.width, std::string(f.width, ' '));
  EXPECT_EQ(rest, std::string(227, ' '));
}

// The column names decide where a value goes, without regard to case. This header also has no uid
// and ends its lines with a bare line feed, so neither the uid nor a carriage return is required.
TEST(FoodImport, ColumnsMayStandInAnyOrder) {
  auto foods = mw::readFoodCsvStrict(
      "NIACIN_PCT,thiamin_pct,iron_pct,calcium_pct,vitamin_c_pct,vitamin_a_pct,protein_g,sugars_g,"
      "fiber_g,carbohydrates_g,sodium_mg,cholesterol_mg,satfat_g,calories,serving_size,serving_unit,name\n"
      "9,8,7,6,5,4,3,2,1,10,11,12,13,14,2,slice,Bread\n");
  ASSERT_EQ(foods.size(), 1u);
  EXPECT_EQ(foods[0].item.get(mw::FoodItemRecord::Niacin), " 9  ");
  EXPECT_EQ(foods[0].item.get(mw::FoodItemRecord::Carbohydrates), " 10   ");
  EXPECT_EQ(foods[0].item.get(mw::FoodItemRecord::Calories), " 14   ");
  EXPECT_EQ(foods[0].item.get(mw::FoodItemRecord::ServingUnit), "slice  ");
}

TEST(FoodImport, NumbersFillTheirFieldOrAreRefused) {
  // calories has 6 characters, sodium 7, a percent field 4.
  struct Case {
    std::string calories, sodium, iron;
    std::string wantCalories, wantSodium, wantIron;
  };
  // The leading blank gives way when the digits need the whole field: 12345 in 6 characters keeps
  // it, 123456 doesn't. An empty nutrient becomes 0, and blanks around a value are dropped before
  // it is placed.
  const std::vector<Case> fits = {
      {"12345", "123456", "999", " 12345", " 123456", " 999"},
      {"123456", "1234567", "1000", "123456", "1234567", "1000"},
      {"", " 7 ", "0.5", " 0    ", " 7     ", " 0.5"},
  };
  for (const auto& c : fits) {
    auto foods = mw::readFoodCsvStrict(Header + "X,g,1," + c.calories + ",0,0," + c.sodium + ",0,0,0,0,0,0,0," +
                                       c.iron + ",0,0,1\r\n");
    ASSERT_EQ(foods.size(), 1u);
    EXPECT_EQ(foods[0].item.get(mw::FoodItemRecord::Calories), c.wantCalories);
    EXPECT_EQ(foods[0].item.get(mw::FoodItemRecord::Sodium), c.wantSodium);
    EXPECT_EQ(foods[0].item.get(mw::FoodItemRecord::Iron), c.wantIron);
  }
}

TEST(FoodImport, BadRowsAreRefusedWithLineAndReason) {
  const std::string good = "Good,g,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n";
  struct Case {
    std::string row;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"Abcdefghijklmnopqrstuvwxyz,g,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1",
       "name \"Abcdefghijklmnopqrstuvwxyz\" is longer than 25 characters"},
      {" ,g,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "name is empty"},
      {"\"Tab\there\",g,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "name \"Tab?here\" holds a control character"},
      // A character code page 437 lacks, or has only as a line: named
      // readably, the name quoted as the screen shows it.
      {"Tick \xE2\x9C\x93,g,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1",
       "name \"Tick ?\" holds U+2713, which is not a letter or sign Mealwise keeps"},
      {"Box \xE2\x94\x80,g,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1",
       "name \"Box \xC4\" holds \"\xC4\" (U+2500), which is not a letter or sign Mealwise keeps"},
      {"Caf\xE9,g,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "name \"Caf?\" is not UTF-8 text: save the file as UTF-8"},
      {"X,g,1,\"1,500\",0,0,0,0,0,0,0,0,0,0,0,0,0,1",
       "calories \"1,500\" may be a whole number or a fraction: write it with a point or without a comma"},
      {"X,g,1,\"1,2,3\",0,0,0,0,0,0,0,0,0,0,0,0,0,1", "calories \"1,2,3\" is not a number"},
      {"X,teaspoon,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "serving_unit \"teaspoon\" is longer than 7 characters"},
      {"X,,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "serving_unit is empty"},
      {"X,g,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "serving_size \"0\" is not more than 0"},
      {"X,g,0.00,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "serving_size \"0.00\" is not more than 0"},
      {"X,g,,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "serving_size is empty"},
      {"X,g,123456789,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1",
       "serving_size \"123456789\" is too wide for its field of 8 characters"},
      {"X,g,1,abc,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "calories \"abc\" is not a number"},
      {"X,g,1,1.2.3,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "calories \"1.2.3\" is not a number"},
      {"X,g,1,1e3,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "calories \"1e3\" is not a number"},
      {"X,g,1,1,-0.5,0,0,0,0,0,0,0,0,0,0,0,0,1", "satfat_g \"-0.5\" is negative"},
      {"X,g,1,1234567,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "calories \"1234567\" is too wide for its field of 6 characters"},
      {"X,g,1,1,0,0,0,0,0,0,0,0,0,0,0,0,12345,1", "niacin_pct \"12345\" is too wide for its field of 4 characters"},
      {"X,g,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0", "the row has 17 fields, the header 18"},
      {"good,g,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "the name \"good\" is already on line 2"},
  };
  for (const auto& c : cases) {
    auto csv = mw::readFoodCsv(Header + good + c.row + "\r\n" + "Last,g,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n");
    // This has to be an ASSERT, because the next lines index the first refusal.
    ASSERT_EQ(csv.refused.size(), 1u) << c.row;
    EXPECT_EQ(csv.refused[0].line, 3) << c.row;
    EXPECT_EQ(csv.refused[0].reason, c.reason) << c.row;
    // The rows around it still become foods.
    ASSERT_EQ(csv.foods.size(), 2u) << c.row;
    EXPECT_EQ(trimmed(csv.foods[1].name.get(mw::FoodNameRecord::ItemName)), "Last");
    try {
      mw::readFoodCsvStrict(Header + good + c.row + "\r\n");
      ADD_FAILURE() << "strict reading accepted " << c.row;
    } catch (const mw::CsvError& e) {
      EXPECT_EQ(e.message(), "line 3: " + c.reason);
    }
  }
}

// Names are read as UTF-8: each letter code page 437 has is kept as its
// byte (a name of 25 letters fits, however many bytes it took), shown as
// itself and written back as the same UTF-8. A decimal comma in a quoted
// field is a decimal point.
TEST(FoodImport, AccentedNamesAndDecimalCommas) {
  struct Case {
    std::string utf8, stored;
  };
  // Some literals are split before "che" because a hex escape takes in as many hex digits as
  // follow, and c is one of them. The last name takes 50 bytes as UTF-8 but is stored as 25 bytes,
  // which just fills the name field.
  const Case cases[] = {
      {"Cr\xC3\xA8me fra\xC3\xAE" "che", "Cr\x8Ame fra\x8C" "che"},
      {"Jalape\xC3\xB1o", "Jalape\xA4o"},
      {"M\xC3\xBCsli, \xC2\xBD cup", "M\x81sli, \xAB cup"},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
       std::string(25, '\x82')},
  };
  for (const Case& c : cases) {
    // The name is quoted because one case contains a comma, and the numbers because theirs would
    // otherwise split the field. No zero is added in front of a bare fraction: ",5" is stored as
    // .5.
    auto foods = mw::readFoodCsvStrict(Header + "\"" + c.utf8 + "\",\xC2\xB5g,\"0,5\",\"1,25\",\",5\",0,0,0,0,0,0,0,0,0,0,0,0,1\r\n");
    ASSERT_EQ(foods.size(), 1u) << c.utf8;
    using F = mw::FoodItemRecord;
    EXPECT_EQ(trimmed(foods[0].item.get(F::ItemName)), c.stored);
    EXPECT_EQ(trimmed(foods[0].name.get(mw::FoodNameRecord::ItemName)), c.stored);
    EXPECT_EQ(mw::utf8FromScreenText(c.stored), c.utf8) << "written back as it was read";
    EXPECT_EQ(trimmed(foods[0].item.get(F::ServingUnit)), "\xE6g");
    EXPECT_EQ(foods[0].item.get(F::ServingSize), " 0.5    ");
    EXPECT_EQ(foods[0].item.get(F::Calories), " 1.25 ");
    EXPECT_EQ(foods[0].item.get(F::SatFat), " .5   ");
  }
  // 26 letters are one too many, counted as letters.
  std::string letters;
  for (int i = 0; i < 26; ++i) letters += "\xC3\xA9";
  const auto csv = mw::readFoodCsv(Header + letters + ",g,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n");
  ASSERT_EQ(csv.refused.size(), 1u);
  EXPECT_EQ(csv.refused[0].reason, "name \"" + std::string(26, '\x82') + "\" is longer than 25 characters");
}

// Header faults throw even from the lenient reader, as no row can be placed without the columns.
// The repeated column is made by cutting the two line-end characters off the header and adding
// "Name", which matches "name" despite its capital.
TEST(FoodImport, HeaderMustNameEveryColumnOnce) {
  struct Case {
    std::string text;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"", "the file is empty: a header line is needed"},
      {"name,serving_unit,serving_size\r\n", "the header has no column \"calories\""},
      {Header.substr(0, Header.size() - 2) + ",Name\r\n", "the column \"name\" appears twice"},
  };
  for (const auto& c : cases) {
    try {
      mw::readFoodCsv(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const mw::CsvError& e) {
      EXPECT_EQ(e.line(), 1);
      EXPECT_EQ(e.reason(), c.reason);
    }
  }
}

TEST(FoodImport, FoodBankIsWrittenInPickerOrder) {
  mwtest::TempFolder folder;
  auto foods = mw::readFoodCsvStrict(Header +
                                     "banana,g,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n"
                                     "apple pie,g,1,2,0,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n"
                                     "Apple,g,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n"
                                     "Apple juice,g,1,4,0,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n");
  // Names the reader refuses as repeats may still meet in a food bank: ties go by bytes.
  foods.push_back(foods[2]);
  // The name stands in both records of a food, so both are changed; otherwise the two files would
  // disagree.
  foods.back().name.set(mw::FoodNameRecord::ItemName, "APPLE");
  foods.back().item.set(mw::FoodItemRecord::ItemName, "APPLE");
  mw::writeFoodBank("diet", foods);

  std::string dsc = mwtest::TempFolder::read("diet.dsc");
  std::string hfl = mwtest::TempFolder::read("diet.hfl");
  ASSERT_EQ(dsc.size(), 5u * 26);
  ASSERT_EQ(hfl.size(), 5u * 227);
  // APPLE and Apple are equal once upper-cased, so the bytes decide: P (80) comes before p (112).
  // Apple juice precedes apple pie because J comes before P.
  const std::vector<std::string> want = {"APPLE", "Apple", "Apple juice", "apple pie", "banana"};
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(trimmed(dsc.substr(i * 26, 25)), want[i]);
    EXPECT_EQ(hfl.substr(i * 227, 25), dsc.substr(i * 26, 25));
  }
  // Record 3 starts at byte 454 and its calories at offset 62, so this reads 6 characters from
  // byte 516. The 4 comes from the juice row, which shows that the item record moved together with
  // its name.
  EXPECT_EQ(hfl.substr(2 * 227 + 62, 6), " 4    ");  // Apple juice kept its own values
}

TEST(FoodImport, StarterFileBuildsItsWholeFoodBank) {
  mwtest::TempFolder folder;
  auto csv = mw::readFoodCsv(starterCsv());
  // The streamed message is evaluated only when the check fails, so front() isn't called on an
  // empty list.
  EXPECT_TRUE(csv.refused.empty()) << csv.refused.front().line << ": " << csv.refused.front().reason;
  ASSERT_EQ(csv.foods.size(), 359u);
  mw::writeFoodBank("sample", csv.foods);

  std::string dsc = mwtest::TempFolder::read("sample.dsc");
  std::string hfl = mwtest::TempFolder::read("sample.hfl");
  ASSERT_EQ(dsc.size(), 359u * 26);
  ASSERT_EQ(hfl.size(), 359u * 227);
  std::string previous;
  for (std::size_t i = 0; i < 359; ++i) {
    std::string name = dsc.substr(i * 26, 25);
    EXPECT_EQ(hfl.substr(i * 227, 25), name) << i;
    std::string upper = name;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes above 127 give where char is signed.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // Strictly less, so this proves the order and also that no two names are equal apart from
    // case. The first name is compared with an empty string, which sorts before it.
    EXPECT_LT(previous, upper) << i;
    previous = upper;
  }
  // The file is already in food bank order, so record 1 is its first row.
  EXPECT_EQ(trimmed(dsc.substr(0, 25)), "Almonds");
  // The serving unit (7 characters from offset 35) and the serving size (8 characters) lie next to
  // each other, so one read covers both.
  EXPECT_EQ(hfl.substr(35, 7 + 8), "oz      1      ");
}

}  // namespace
