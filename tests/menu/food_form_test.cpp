/*
 * Checks the food form's rules, and how its texts become a stored record and come back. The tests
 * start from one form that passes every rule and change single fields, so a reported problem can
 * only come from the change. The check runs against a food bank in a temporary folder, because
 * whether a name is in use depends on the foods stored there. The record tests need no bank: they
 * compare bytes with those of a CSV import, and after a round trip through the form.
 */
#include "store/food_form.h"

#include <gtest/gtest.h>

#include "store/food_import.h"
#include "support/temp_folder.h"

namespace {

using mw::FoodForm;

// The texts stand in form order: name, unit, size, then the values from calories to niacin.
// Protein (6.0) and carbohydrates (6.1) differ, so a mix-up of these two neighbours shows.
FoodForm goodForm() {
  FoodForm f;
  f.text = {"Almonds", "oz", "1", "163", "1.1", "0", "0", "3.5", "1.1", "6.0", "6.1", "0", "0", "7", "6", "4", "5"};
  return f;
}

TEST(FoodFormCheck, EachWrongFieldIsNamedWithItsNumber) {
  // The folder must come before the bank, whose files are created in it; locals go in reverse
  // order, so the bank is also gone before the folder.
  mwtest::TempFolder tmp;
  mw::FoodBank bank("diet");
  FoodForm existing = goodForm();
  // The stored food needs another name than Almonds, or every row that leaves the name alone would
  // fail as a name already in use.
  existing.text[FoodForm::Name] = "Bread, white";
  bank.add(mw::recordFromForm(existing));

  struct Case {
    // An index into the form's texts, as is wrongField; the check reports the same numbering.
    int field;
    std::string text;
    int wrongField;  // -1: accepted
    std::string message;
  };
  // Limits are tested on both sides: 25 characters pass, 26 do not. Trailing blanks are dropped
  // before counting, so three blanks count as an empty name and the message gives no "(it has 3)".
  // The calories rows can expect plain FirstValue because Calories is the first value, at offset
  // 0.
  const Case cases[] = {
      {FoodForm::Name, "", FoodForm::Name, "Food name: type 1 to 25 characters."},
      {FoodForm::Name, "   ", FoodForm::Name, "Food name: type 1 to 25 characters."},
      {FoodForm::Name, " Almonds", FoodForm::Name, "Food name: must not start with a blank."},
      {FoodForm::Name, "Alm\tonds", FoodForm::Name, "Food name: holds a control character."},
      {FoodForm::Name, "Alm\x7f", FoodForm::Name, "Food name: holds a control character."},
      {FoodForm::Name, "Caf\x82", -1, ""},  // the letters of code page 437 are letters
      {FoodForm::Name, "\xE1" "a \xAB", -1, ""},
      {FoodForm::Name, "Box \xC4", FoodForm::Name, "Food name: \"\xC4\" (U+2500) is not a letter or sign Mealwise keeps."},
      {FoodForm::Name, "Blank\xFF", FoodForm::Name,
       "Food name: \"\xFF\" (U+00A0) is not a letter or sign Mealwise keeps."},
      {FoodForm::Unit, "\xDB", FoodForm::Unit, "Serving unit: \"\xDB\" (U+2588) is not a letter or sign Mealwise keeps."},
      {FoodForm::Name, std::string(25, 'x'), -1, ""},
      {FoodForm::Name, std::string(25, 'x') + "   ", -1, ""},  // trailing blanks are padding
      {FoodForm::Name, std::string(26, 'x'), FoodForm::Name, "Food name: type 1 to 25 characters (it has 26)."},
      {FoodForm::Name, "BREAD, WHITE", FoodForm::Name, "Food name: the food bank already holds this name."},
      {FoodForm::Name, "Bread, white ", FoodForm::Name, "Food name: the food bank already holds this name."},
      {FoodForm::Name, "Bread, whole", -1, ""},
      {FoodForm::Unit, "", FoodForm::Unit, "Serving unit: type 1 to 7 characters."},
      {FoodForm::Unit, "tbsp, l", -1, ""},
      {FoodForm::Unit, "tablesp", -1, ""},
      {FoodForm::Unit, "tablesp.", FoodForm::Unit, "Serving unit: type 1 to 7 characters (it has 8)."},
      {FoodForm::Size, "0", FoodForm::Size, "Serving size: type a number above 0."},
      {FoodForm::Size, "0.00", FoodForm::Size, "Serving size: type a number above 0."},
      {FoodForm::Size, "", FoodForm::Size, "Serving size: type a number above 0."},
      {FoodForm::Size, "-1", FoodForm::Size, "Serving size: type a number above 0."},
      {FoodForm::Size, "1,5", FoodForm::Size, "Serving size: type a number above 0."},
      {FoodForm::Size, ".5", -1, ""},
      {FoodForm::Size, "12345678", -1, ""},
      {FoodForm::Size, "123456789", FoodForm::Size, "Serving size: at most 8 characters fit (it has 9)."},
      {FoodForm::FirstValue + mw::Calories, "abc", FoodForm::FirstValue, "Calories: type a number of 0 or more."},
      {FoodForm::FirstValue + mw::Calories, "1.2.3", FoodForm::FirstValue, "Calories: type a number of 0 or more."},
      {FoodForm::FirstValue + mw::Calories, "-5", FoodForm::FirstValue, "Calories: type a number of 0 or more."},
      {FoodForm::FirstValue + mw::Calories, "", FoodForm::FirstValue, "Calories: type a number of 0 or more."},
      {FoodForm::FirstValue + mw::Calories, "999999", -1, ""},
      {FoodForm::FirstValue + mw::Calories, "1000000", FoodForm::FirstValue,
       "Calories: at most 6 characters fit (it has 7)."},
      {FoodForm::FirstValue + mw::Sodium, "1234567", -1, ""},
      {FoodForm::FirstValue + mw::Sodium, "12345678", FoodForm::FirstValue + mw::Sodium,
       "Sodium (mg): at most 7 characters fit (it has 8)."},
      {FoodForm::FirstValue + mw::VitaminA, "9999", -1, ""},
      {FoodForm::FirstValue + mw::VitaminA, "10000", FoodForm::FirstValue + mw::VitaminA,
       "Vitamin A (%): at most 4 characters fit (it has 5)."},
      {FoodForm::FirstValue + mw::Niacin, "12.5", -1, ""},
      {FoodForm::FirstValue + mw::Niacin, "%", -1, ""},  // the special texts of a percent field
      {FoodForm::FirstValue + mw::Iron, ".1%", -1, ""},
      {FoodForm::FirstValue + mw::Protein, "%", FoodForm::FirstValue + mw::Protein,
       "Protein (g): type a number of 0 or more."},
  };
  for (const Case& c : cases) {
    FoodForm f = goodForm();
    f.text[c.field] = c.text;
    // The 0 says that no stored food is being edited, so a match with any name in the bank is a
    // problem.
    const mw::FormProblem p = mw::checkFoodForm(f, bank, 0);
    EXPECT_EQ(p.field, c.wrongField) << c.text;
    EXPECT_EQ(p.message, c.message) << c.text;
  }
}

// The form has three faults at once, and the check must report them in form order, whatever order
// they were set in: name, then size, then iron.
TEST(FoodFormCheck, TheFirstWrongFieldIsReportedAndAnEditKeepsItsOwnName) {
  mwtest::TempFolder tmp;
  mw::FoodBank bank("diet");
  bank.add(mw::recordFromForm(goodForm()));
  FoodForm f = goodForm();
  f.text[FoodForm::FirstValue + mw::Iron] = "x";
  f.text[FoodForm::Size] = "0";
  EXPECT_EQ(mw::checkFoodForm(f, bank, 0).field, FoodForm::Name);  // Almonds is in use
  // Foods are numbered from 1, and Almonds is the only one. Passing its number exempts its own
  // name, so the next fault, the size, comes up.
  EXPECT_EQ(mw::checkFoodForm(f, bank, 1).field, FoodForm::Size);  // unless it is the food edited
  f.text[FoodForm::Size] = "2";
  // With the size corrected, the bad iron text, there from the start, is the first fault left.
  EXPECT_EQ(mw::checkFoodForm(f, bank, 1).field, FoodForm::FirstValue + mw::Iron);
}

// The form writes a food the way an imported CSV row of the same texts is
// written, so a food reads the same whichever way it came in.
TEST(FoodFormRecord, SameBytesAsTheImportOfTheSameTexts) {
  FoodForm f = goodForm();
  f.text[FoodForm::FirstValue + mw::Calories] = "999999";  // fills its field: no blank in front
  f.text[FoodForm::Size] = "0.5";
  const mw::FoodItemRecord fromForm = mw::recordFromForm(f);

  // The CSV columns put carbohydrates after sodium; the form after protein.
  const int csvOrder[] = {0, 1, 2, 3, 4, 5, 6, 10, 7, 8, 9, 11, 12, 13, 14, 15, 16};
  mw::CsvRow header{1, {}}, row{2, {}};
  // csvOrder[k] is the form field that fills CSV column k. Column 7 takes field 10, the
  // carbohydrates "6.1", and column 8 goes back to field 7, the fiber "3.5". A column added to
  // either side needs this table changed too.
  for (int k = 0; k < FoodForm::FieldCount; ++k) {
    header.fields.emplace_back(mw::FoodColumns::names()[k]);
    row.fields.push_back(f.text[csvOrder[k]]);
  }
  const mw::Food imported = mw::foodFromRow(mw::FoodColumns::fromHeader(header), row);
  EXPECT_EQ(fromForm.bytes(), imported.item.bytes());
  // Equal bytes would not show a mistake made by both ways in, so some fields are also compared
  // with literal texts. A number gets one blank in front if there is room: "999999" fills all 6
  // places, while "0.5" becomes a blank, 3 characters and 4 blanks of padding.
  EXPECT_EQ(fromForm.get(mw::FoodItemRecord::Calories), "999999");
  EXPECT_EQ(fromForm.get(mw::FoodItemRecord::ServingSize), " 0.5    ");
  EXPECT_EQ(fromForm.get(mw::FoodItemRecord::Carbohydrates), " 6.1  ");
  EXPECT_EQ(fromForm.get(mw::FoodItemRecord::Protein), " 6.0  ");
}

// Opening a stored food and saving it untouched must not alter its record, even with the special
// percent texts.
TEST(FoodFormRecord, StoredFoodShowsAndWritesBackUnchanged) {
  FoodForm f = goodForm();
  f.text[FoodForm::FirstValue + mw::VitaminC] = ".1%";
  f.text[FoodForm::FirstValue + mw::Thiamin] = "%";
  const mw::FoodItemRecord r = mw::recordFromForm(f);
  // ".1%" is stored from the first place of its field, although a blank in front would fit in the
  // 4 places; "%" does get the blank.
  EXPECT_EQ(r.get(mw::FoodItemRecord::VitaminC), ".1% ");
  EXPECT_EQ(r.get(mw::FoodItemRecord::Thiamin), " %  ");
  const FoodForm shown = mw::formFromRecord(r);
  // Compared as text, not as numbers: the padding must be gone, but "6.0" must not turn into "6".
  EXPECT_EQ(shown.text, f.text);
  EXPECT_EQ(mw::recordFromForm(shown).bytes(), r.bytes());
}

}  // namespace
