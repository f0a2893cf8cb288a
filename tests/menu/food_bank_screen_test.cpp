#include "menu/food_bank_screen.h"

#include <gtest/gtest.h>

#include "menu/food_form.h"
#include "menu/food_form_screen.h"
#include "store/data_set.h"
#include "store/food_bank.h"
#include "support/temp_folder.h"
#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace {

namespace key = mw::key;
using mw::FoodForm;
using mw::HeadlessConsole;
using mwtest::TempFolder;

mw::FoodItemRecord food(const std::string& name, const std::string& calories = "100") {
  FoodForm f;
  f.text = {name, "cup", "1", calories, "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
  return mw::recordFromForm(f);
}

void fill(const std::vector<std::string>& names) {
  mw::FoodBank bank("diet");
  std::vector<mw::FoodItemRecord> items;
  for (const auto& n : names) items.push_back(food(n));
  bank.addAll(items);
}

std::string nameAt(const HeadlessConsole& con, int row) {
  std::string t = con.text(row, 2, 25);
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

// The row whose name is in the bar's colours, 0 when none.
int barRow(const HeadlessConsole& con) {
  int found = 0;
  for (int r = 6; r <= 23; ++r)
    if (con.screen().cell(r, 2).attr == 0x71) {
      EXPECT_EQ(found, 0) << "two bars";
      found = r;
    }
  return found;
}

// Runs the screen until the script ends (or Esc leaves it).
void run(HeadlessConsole& con) {
  mw::DataSet dataSet("diet");
  try {
    mw::FoodBankScreen(con, dataSet);
  } catch (const mw::ScriptExhausted&) {
  }
  EXPECT_EQ(con.keysLeft(), 0u) << "every key was read";
}

std::string names(const mw::FoodBank& bank) {
  std::string out;
  for (long n = 1; n <= bank.count(); ++n) out += bank.name(n) + ";";
  return out;
}

// Each food is found by its first letters: the picker's search opens at it.
void expectEachFoundByItsLetters(const std::string& set) {
  mw::FoodBank bank(set);
  for (long n = 1; n <= bank.count(); ++n) {
    const std::string name = bank.name(n);
    for (std::size_t len = 1; len <= std::min<std::size_t>(name.size(), 6); ++len) {
      const long at = bank.firstAtOrAfter(name.substr(0, len));
      ASSERT_GE(at, 1);
      ASSERT_LE(at, n) << name;
      EXPECT_EQ(mw::upperLetters(bank.name(at).substr(0, len)), mw::upperLetters(name.substr(0, len))) << name;
    }
  }
}

TEST(FoodBankScreen, ListInThePickersLook) {
  TempFolder tmp;
  fill({"Apple", "Bagel", "Cheese"});
  HeadlessConsole con;
  run(con);
  EXPECT_EQ(con.rowText(1), std::string(80, '\xCD'));
  EXPECT_EQ(con.text(2, 20, 42), "*****  diet's   F O O D    B A N K  ***** ");
  EXPECT_EQ(con.text(4, 2, 34), "Use Arrow keys - \x19 \x18   PGUP   PGDN");
  EXPECT_EQ(con.screen().cell(4, 2).fg(), 4);
  EXPECT_EQ(con.text(4, 64, 14), "<ESC> to exit.");
  EXPECT_EQ(con.rowText(5), std::string(80, '\xDF'));
  EXPECT_EQ(nameAt(con, 6), "Apple");
  EXPECT_EQ(nameAt(con, 8), "Cheese");
  EXPECT_EQ(nameAt(con, 9), "");
  for (int r = 6; r <= 23; ++r) EXPECT_EQ(con.text(r, 27, 1), "\xB3") << r;
  EXPECT_EQ(barRow(con), 6);
  EXPECT_EQ(con.screen().cell(7, 2).attr, 0x17);
  EXPECT_NE(con.rowText(24).find("3 foods"), std::string::npos);
}

TEST(FoodBankScreen, LettersFindAFoodAndArrowsMoveTheBar) {
  TempFolder tmp;
  std::vector<std::string> many;
  for (int i = 0; i < 30; ++i)
    many.push_back("Food " + std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i));
  many.push_back("Bread");
  many.push_back("bread, rye");
  fill(many);
  struct Case {
    std::vector<std::string> keys;
    std::string underBar;
    int row;
  };
  const Case cases[] = {
      {{"b"}, "Bread", 6},
      {{"B", "R", "E", "A", "D", ","}, "bread, rye", 6},
      {{"b", "r", "x"}, "Food A0", 6},  // nothing at "BRX": the next name after it
      {{"b", "r", "x", key::Backspace, key::Backspace, key::Backspace}, "Bread", 6},
      {{"z"}, "Food Z25", 6},  // past every name: the last one
      {{"f", key::Down, key::Down}, "Food B1", 8},
      {{"b", key::Up}, "Bread", 6},
      {{key::PgDn}, "Food L11", 23},
      {{key::PgDn, key::PgUp}, "Bread", 6},
      {{"F", "O", "O", "D", " ", "H"}, "Food H7", 6},  // letters are a search here: H is no Up arrow
      {{key::End}, "Food Z25", 23},
      {{"f", key::End, key::Home}, "Bread", 6},
      {{key::End, "b"}, "Bread", 6},  // End cleared no letters it should keep
  };
  for (const Case& c : cases) {
    HeadlessConsole con;
    for (const auto& k : c.keys) con.press(k);
    run(con);
    EXPECT_EQ(barRow(con), c.row) << c.underBar;
    EXPECT_EQ(nameAt(con, barRow(con)), c.underBar);
  }
}

TEST(FoodBankScreen, InsAddsAFoodFromItsLabel) {
  TempFolder tmp;
  fill({"Apple", "Cheese"});
  HeadlessConsole con;
  con.press(key::Ins).type("Bagel, plain").press(key::Enter).type("each").press(key::Enter).type("1");
  for (const char* v : {"245", "0.1", "0", "430", "2", "6", "10", "48", "0", "0", "8", "16", "30", "20"})
    con.press(key::Enter).type(v);
  con.press(key::Enter);  // Enter on the last field saves
  run(con);
  mw::FoodBank bank("diet");
  EXPECT_EQ(names(bank), "Apple;Bagel, plain;Cheese;");
  const mw::FoodItemRecord& b = bank.item(2);
  std::string expected(227, ' ');
  auto put = [&](mw::Field f, const std::string& t) { expected.replace(f.offset, t.size(), t); };
  put(mw::FoodItemRecord::ItemName, "Bagel, plain");
  put(mw::FoodItemRecord::ServingUnit, "each");
  put(mw::FoodItemRecord::ServingSize, " 1");
  put(mw::FoodItemRecord::Calories, " 245");
  put(mw::FoodItemRecord::SatFat, " 0.1");
  put(mw::FoodItemRecord::Cholesterol, " 0");
  put(mw::FoodItemRecord::Sodium, " 430");
  put(mw::FoodItemRecord::Fiber, " 2");
  put(mw::FoodItemRecord::Sugars, " 6");
  put(mw::FoodItemRecord::Protein, " 10");
  put(mw::FoodItemRecord::Carbohydrates, " 48");
  put(mw::FoodItemRecord::VitaminA, " 0");
  put(mw::FoodItemRecord::VitaminC, " 0");
  put(mw::FoodItemRecord::Calcium, " 8");
  put(mw::FoodItemRecord::Iron, " 16");
  put(mw::FoodItemRecord::Thiamin, " 30");
  put(mw::FoodItemRecord::Niacin, " 20");
  EXPECT_EQ(b.bytes(), expected);
  EXPECT_EQ(TempFolder::read("diet.dsc").substr(26, 26), "Bagel, plain" + std::string(14, ' '));
  // Back in the list with the bar on the new food.
  EXPECT_EQ(nameAt(con, barRow(con)), "Bagel, plain");
  expectEachFoundByItsLetters("diet");
}

// A letter of code page 437 typed in the form (the terminal's UTF-8 arrives
// as its code page 437 byte) is kept as that byte and shown as itself; a
// line-drawing character is named, glyph and code point, and refused.
TEST(FoodBankScreen, AccentedLettersAreTakenAndOtherCharactersNamed) {
  TempFolder tmp;
  HeadlessConsole con;
  con.press(key::Ins).type("Cr\x8Ame fra\x8C" "che").press(key::Down).type("\xE6g").press(key::F10);
  run(con);
  mw::FoodBank bank("diet");
  ASSERT_EQ(bank.count(), 1);
  EXPECT_EQ(bank.name(1), "Cr\x8Ame fra\x8C" "che");
  EXPECT_EQ(mw::stripBlanks(bank.item(1).get(mw::FoodItemRecord::ServingUnit)), "\xE6g");
  EXPECT_EQ(nameAt(con, barRow(con)), "Cr\x8Ame fra\x8C" "che");

  HeadlessConsole box;
  box.press(key::Ins).type("Box \xC4").press(key::F10);
  run(box);
  EXPECT_NE(box.rowText(22).find("Food name: \"\xC4\" (U+2500) is not a letter or sign Mealwise keeps."),
            std::string::npos)
      << box.rowText(22);
  EXPECT_EQ(mw::FoodBank("diet").count(), 1) << "nothing written";
}

TEST(FoodBankScreen, AWrongFieldIsNamedAndTheCursorGoesBackToIt) {
  TempFolder tmp;
  fill({"Apple"});
  HeadlessConsole con;
  // A new food named like an existing one, with a serving size of 0.
  con.press(key::Ins).type("APPLE").press(key::Down).type("cup").press(key::Down).type("0").press(key::F10);
  run(con);
  EXPECT_NE(con.rowText(22).find("Food name: the food bank already holds this name."), std::string::npos);
  EXPECT_EQ(con.screen().cell(22, 3).bg(), 4);
  const mw::EditField name = mw::foodFormField(FoodForm::Name);
  EXPECT_EQ(con.screen().row(), name.row);
  EXPECT_EQ(con.screen().col(), name.column + 5);  // after the text, ready to correct it
  EXPECT_EQ(mw::FoodBank("diet").count(), 1);      // nothing written

  HeadlessConsole fix;
  fix.press(key::Ins).type("APPLE").press(key::Down).type("cup").press(key::Down).type("0").press(key::F10);
  fix.press(key::Backspace).type("S").press(key::F10);  // APPLS: the name is right now
  run(fix);
  EXPECT_NE(fix.rowText(22).find("Serving size: type a number above 0."), std::string::npos);
  const mw::EditField size = mw::foodFormField(FoodForm::Size);
  EXPECT_EQ(fix.screen().row(), size.row);
  EXPECT_EQ(mw::FoodBank("diet").count(), 1);

  HeadlessConsole done;
  done.press(key::Ins).type("APPLE").press(key::Down).type("cup").press(key::Down).type("0").press(key::F10);
  done.press(key::Backspace).type("S").press(key::F10).type("2").press(key::F10);
  run(done);
  mw::FoodBank bank("diet");
  ASSERT_EQ(names(bank), "Apple;APPLS;");
  EXPECT_EQ(bank.item(2).get(mw::FoodItemRecord::ServingSize), " 2      ");
  EXPECT_EQ(bank.item(2).get(mw::FoodItemRecord::Niacin), " 0  ");  // a new form's values start at 0
}

TEST(FoodBankScreen, EnterChangesTheFoodUnderTheBar) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  fill({"Apple", "Bagel", "Cheese"});
  HeadlessConsole con;
  // To Bagel, then to the calories field: name, unit, size, calories.
  con.press(key::Down).press(key::Enter).press(key::Down).press(key::Down).press(key::Down).type("275").press(key::F10);
  run(con);
  mw::FoodBank bank("diet");
  EXPECT_EQ(bank.item(2).get(mw::FoodItemRecord::Calories), " 275  ");
  EXPECT_EQ(bank.item(2).get(mw::FoodItemRecord::ServingUnit), "cup    ");
  EXPECT_EQ(nameAt(con, barRow(con)), "Bagel");
  EXPECT_NE(con.rowText(20).find("Calories  275"), std::string::npos);

  // Esc leaves a form without writing; renaming moves the food to its place.
  const std::string before = TempFolder::read("diet.hfl");
  HeadlessConsole cancel;
  cancel.press(key::Enter).type("X").press(key::Esc).type("y").press(key::Esc);
  mw::FoodBankScreen(cancel, dataSet);
  EXPECT_EQ(TempFolder::read("diet.hfl"), before);
  HeadlessConsole rename;
  rename.press(key::Enter)
      .press(key::End)
      .press(key::Backspace)
      .press(key::Backspace)
      .press(key::Backspace)
      .press(key::Backspace)
      .press(key::Backspace)
      .type("Zucchini")
      .press(key::F10);
  run(rename);
  EXPECT_EQ(names(mw::FoodBank("diet")), "Bagel;Cheese;Zucchini;");
  EXPECT_EQ(nameAt(rename, barRow(rename)), "Zucchini");
  expectEachFoundByItsLetters("diet");
}

// Esc on a form: at once when nothing was typed; after typing only on a Y
// to the question, and N goes back to the form with what was typed.
TEST(FoodBankScreen, EscOnATypedFormAsksBeforeDroppingIt) {
  mw::DataSet dataSet("diet");
  struct Case {
    const char* what;
    std::vector<std::string> typed;  // in the calories field of Bagel, before Esc
    bool asked;
    std::vector<std::string> after;  // after that Esc
    std::string calories;            // of Bagel at the end
  };
  const Case cases[] = {
      {"untouched form", {}, false, {key::Esc}, " 100  "},
      {"moving between fields is no typing", {key::Down, key::Up}, false, {key::Esc}, " 100  "},
      {"typed back to what it was", {"1", "0", "0"}, false, {key::Esc}, " 100  "},
      {"typed, then Y", {"2", "7", "5"}, true, {"Y", key::Esc}, " 100  "},
      {"typed, other keys ignored, then N and save",
       {"2", "7", "5"},
       true,
       {key::Enter, key::Esc, "n", key::F10, key::Esc},
       " 275  "},
  };
  for (const Case& c : cases) {
    TempFolder tmp;
    fill({"Apple", "Bagel", "Cheese"});
    // To Bagel, Enter, then to the calories field (name, unit, size, calories).
    std::vector<std::string> keys{key::Down, key::Enter, key::Down, key::Down, key::Down};
    keys.insert(keys.end(), c.typed.begin(), c.typed.end());
    keys.push_back(key::Esc);

    HeadlessConsole upToEsc;
    for (const auto& k : keys) upToEsc.press(k);
    run(upToEsc);
    const bool asked = upToEsc.rowText(11).find("Leave this form without saving?") != std::string::npos;
    EXPECT_EQ(asked, c.asked) << c.what;
    if (asked) {
      EXPECT_NE(upToEsc.rowText(12).find("What you typed here would be lost."), std::string::npos);
      EXPECT_NE(upToEsc.rowText(16).find("(Y/N)"), std::string::npos);
    }

    HeadlessConsole con;
    for (const auto& k : keys) con.press(k);
    for (const auto& k : c.after) con.press(k);
    mw::FoodBankScreen(con, dataSet);  // ends by the last Esc, with no key left over
    EXPECT_EQ(con.keysLeft(), 0u) << c.what;
    EXPECT_EQ(mw::FoodBank("diet").item(2).get(mw::FoodItemRecord::Calories), c.calories) << c.what;
  }
}

TEST(FoodBankScreen, DelRemovesAfterYesAndKeepsOnNo) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  fill({"Apple", "Bagel", "Cheese"});
  HeadlessConsole no;
  no.press(key::Down).press(key::Del).press(key::Enter).press(key::Esc).type("n");
  run(no);
  EXPECT_EQ(names(mw::FoodBank("diet")), "Apple;Bagel;Cheese;");

  HeadlessConsole yes;
  yes.press(key::Down).press(key::Del);
  try {
    mw::FoodBankScreen(yes, dataSet);
  } catch (const mw::ScriptExhausted&) {
  }
  EXPECT_EQ(yes.keysLeft(), 0u) << "every key was read";
  EXPECT_NE(yes.rowText(11).find("Remove this food from the food bank?"), std::string::npos);
  EXPECT_NE(yes.rowText(12).find("Bagel"), std::string::npos);
  EXPECT_NE(yes.rowText(16).find("(Y/N)"), std::string::npos);

  HeadlessConsole really;
  really.press(key::Down).press(key::Del).type("Y");
  run(really);
  EXPECT_EQ(names(mw::FoodBank("diet")), "Apple;Cheese;");
  EXPECT_EQ(nameAt(really, barRow(really)), "Cheese");
  expectEachFoundByItsLetters("diet");

  HeadlessConsole toEmpty;
  toEmpty.press(key::Del).type("y").press(key::Del).type("y").press(key::Del).press(key::Enter);
  run(toEmpty);
  EXPECT_EQ(mw::FoodBank("diet").count(), 0);
  EXPECT_EQ(barRow(toEmpty), 0);
  EXPECT_NE(toEmpty.rowText(19).find("The food bank is empty"), std::string::npos);
}

TEST(FoodBankScreen, ARepairIsToldBeforeTheList) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  fill({"Apple", "Bagel"});
  TempFolder::write("diet.dsc", TempFolder::read("diet.dsc").substr(0, 26));  // as after a cut-short write
  HeadlessConsole con;
  try {
    mw::FoodBankScreen(con, dataSet);
  } catch (const mw::ScriptExhausted&) {
  }
  EXPECT_EQ(con.keysLeft(), 0u) << "every key was read";
  EXPECT_NE(con.rowText(10).find("The two files of the food bank did not agree."), std::string::npos);
  EXPECT_NE(con.rowText(11).find("diet.dsc has been rebuilt"), std::string::npos);
  EXPECT_EQ(TempFolder::read("diet.dsc").size(), 52u);

  TempFolder::write("diet.dsc", TempFolder::read("diet.dsc").substr(0, 26));
  HeadlessConsole next;
  next.press(key::Enter);  // the key that ends the message; the list follows
  run(next);
  EXPECT_EQ(nameAt(next, 7), "Bagel");
}

TEST(FoodFormField, FirstKeyReplacesEditingKeysKeepTheText) {
  mw::DataSet dataSet("diet");
  struct Case {
    std::vector<std::string> keys;
    std::string name;
  };
  const Case cases[] = {
      {{"P", "e", "a", "r"}, "Pear"},  // typing replaces the name shown
      {{key::Backspace, "y"}, "Apply"},
      {{key::Home, key::Del, "G"}, "Gpple"},
      {{key::Left, key::Left, "x"}, "Appxle"},
      {{key::End, key::Right, "!"}, "Apple!"},
      {{key::F3, "Q"}, "Q"},  // a key of no use does not count as editing
      // F1 or ";" blanks the field, as every input does, also after editing.
      {{key::End, "s", key::F1, "P", "e", "a", "r"}, "Pear"},
      {{key::End, ";", "Q"}, "Q"},
  };
  for (const Case& c : cases) {
    TempFolder tmp;
    fill({"Apple"});
    HeadlessConsole con;
    con.press(key::Enter);
    for (const auto& k : c.keys) con.press(k);
    con.press(key::F10).press(key::Esc);
    mw::FoodBankScreen(con, dataSet);
    EXPECT_EQ(mw::FoodBank("diet").name(1), c.name);
  }
}

TEST(FoodFormField, ALongNameScrollsAndIsShortenedToFit) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  HeadlessConsole con;
  const std::string longName = "Cheese, cheddar, sharp, sliced, from the delicatessen counter";  // 61
  con.press(key::Ins).type(longName).press(key::F10);
  try {
    mw::FoodBankScreen(con, dataSet);
  } catch (const mw::ScriptExhausted&) {
  }
  EXPECT_EQ(con.keysLeft(), 0u) << "every key was read";
  const mw::EditField f = mw::foodFormField(FoodForm::Name);
  EXPECT_NE(con.rowText(22).find("Food name: type 1 to 25 characters (it has 61)."), std::string::npos);
  // The end of the text is in view, with the cursor after it.
  EXPECT_EQ(con.text(f.row, f.column, f.width), longName.substr(longName.size() - f.width + 1) + " ");
  EXPECT_EQ(con.screen().col(), f.column + f.width - 1);

  HeadlessConsole shorten;
  shorten.press(key::Ins).type(longName).press(key::F10);
  for (int i = 0; i < 61 - 23; ++i) shorten.press(key::Backspace);
  shorten.press(key::Down).type("oz").press(key::F10).press(key::Esc);
  mw::FoodBankScreen(shorten, dataSet);
  EXPECT_EQ(mw::FoodBank("diet").name(1), "Cheese, cheddar, sharp,");
}

}  // namespace
