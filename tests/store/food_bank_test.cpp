#include "store/food_bank.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/error.h"
#include "store/data_set.h"
#include "store/file_change.h"
#include "store/files.h"
#include "support/temp_folder.h"

namespace {

using mw::FoodBank;
using mw::FoodItemRecord;
using mw::FoodNameRecord;
using mwtest::TempFolder;

FoodItemRecord food(const std::string& name, const std::string& calories = " 100") {
  FoodItemRecord r;
  r.set(FoodItemRecord::ItemName, name);
  r.set(FoodItemRecord::ServingUnit, "cup");
  r.set(FoodItemRecord::ServingSize, " 1");
  r.set(FoodItemRecord::Calories, calories);
  return r;
}

// Writes the two files directly, the way another tool (or an older run) left them.
void writeBank(const std::string& set, const std::vector<FoodItemRecord>& items,
               const std::vector<FoodNameRecord>& names) {
  std::string h, d;
  for (const auto& r : items) h += r.bytes();
  for (const auto& r : names) d += r.bytes();
  TempFolder::write(set + ".hfl", h);
  TempFolder::write(set + ".dsc", d);
}

FoodNameRecord nameOf(const FoodItemRecord& item, char spare = ' ') {
  FoodNameRecord n;
  n.set(FoodNameRecord::ItemName, item.get(FoodItemRecord::ItemName));
  n.set(FoodNameRecord::Spare, std::string(1, spare));
  return n;
}

std::vector<std::string> namesOnDisk(const std::string& set) {
  std::vector<std::string> out;
  const std::string d = TempFolder::read(set + ".dsc"), h = TempFolder::read(set + ".hfl");
  EXPECT_EQ(d.size() / 26, h.size() / 227);
  EXPECT_EQ(d.size() % 26, 0u);
  EXPECT_EQ(h.size() % 227, 0u);
  for (std::size_t i = 0; i < d.size() / 26; ++i) {
    EXPECT_EQ(d.substr(i * 26, 25), h.substr(i * 227, 25)) << "record " << i + 1;
    std::string n = d.substr(i * 26, 25);
    n.erase(n.find_last_not_of(' ') + 1);
    out.push_back(n);
  }
  return out;
}

TEST(FoodBankOrder, UpperCasedNamesFirstThenExactBytes) {
  struct Case {
    std::string a, b;
    bool before;
  };
  const Case cases[] = {
      {"apple", "Banana", true},  // case does not decide across letters
      {"Banana", "apple", false},
      {"APPLE", "apple", true},  // a tie upper-cased: exact bytes, capitals first
      {"apple", "APPLE", false},
      {"Apple", "Apple pie", true},             // a name before its longer forms
      {"Apple pie", "Apple, raw", true},        // blank (32) before comma (44)
      {"Zucchini", "[x]", true},                // '[' follows 'Z' in code order
      {"zucchini", "[x]", true},                // upper-cased too: z counts as Z, not as 122
      {"_under", "apple", false},               // '_' (95) follows 'A' (65) once apple is upper-cased
      {std::string("\x82t\xe9"), "Zz", false},  // code page 437 bytes sort after ASCII
  };
  for (const Case& c : cases) {
    std::string a = c.a, b = c.b;
    a.resize(25, ' ');
    b.resize(25, ' ');
    EXPECT_EQ(mw::foodNameBefore(a, b), c.before) << c.a << " / " << c.b;
  }
}

TEST(FoodBankChanges, AddKeepsOrderAndBothFilesParallel) {
  TempFolder tmp;
  FoodBank bank("diet");
  EXPECT_EQ(bank.count(), 0);
  EXPECT_FALSE(mw::fileExists("diet.dsc"));  // opening alone writes nothing
  const std::vector<std::string> added = {"Milk, 2% fat", "apple", "Bread, white", "Zucchini", "Apple pie", "bread"};
  for (const auto& n : added) bank.add(food(n));
  const std::vector<std::string> expected = {"apple", "Apple pie", "bread", "Bread, white", "Milk, 2% fat", "Zucchini"};
  EXPECT_EQ(namesOnDisk("diet"), expected);
  EXPECT_FALSE(mw::fileExists("diet.hfl.new"));
  EXPECT_FALSE(mw::fileExists("diet.dsc.new"));

  FoodBank again("diet");
  EXPECT_FALSE(again.repaired());
  ASSERT_EQ(again.count(), 6);
  for (long n = 1; n <= again.count(); ++n) EXPECT_EQ(again.name(n), expected[n - 1]);
  // A new food's record is exactly what it was given, and its spare byte blank.
  EXPECT_EQ(again.item(5).bytes(), food("Milk, 2% fat").bytes());
  EXPECT_EQ(again.nameRecord(5).get(FoodNameRecord::Spare), " ");
}

TEST(FoodBankChanges, AddReturnsTheRecordNumberAndRefusesANameInUse) {
  TempFolder tmp;
  FoodBank bank("diet");
  EXPECT_EQ(bank.add(food("Carrot")), 1);
  EXPECT_EQ(bank.add(food("Apple")), 1);
  EXPECT_EQ(bank.add(food("Banana")), 2);
  EXPECT_EQ(bank.add(food("Date")), 4);
  const std::string before = TempFolder::read("diet.hfl");
  for (const std::string same : {"banana", "BANANA", "Banana   "}) {
    try {
      bank.add(food(same));
      ADD_FAILURE() << same << " was added twice";
    } catch (const mw::Error& e) {
      EXPECT_EQ(e.number(), mw::err::IllegalCall);
    }
  }
  EXPECT_EQ(TempFolder::read("diet.hfl"), before);
  EXPECT_EQ(bank.findName("bAnAnA"), 2);
  EXPECT_EQ(bank.findName("Banana", 2), 0);  // the food itself does not count when it is the one edited
}

TEST(FoodBankChanges, ReplaceCarriesReservedStretchesAndMovesTheRecord) {
  TempFolder tmp;
  // Records as another tool wrote them: every reserved byte and the spare byte filled.
  std::vector<FoodItemRecord> items;
  std::vector<FoodNameRecord> names;
  const char* source[] = {"Apple", "Bagel", "Cheese"};
  for (int i = 0; i < 3; ++i) {
    std::string bytes(227, static_cast<char>('a' + i));
    FoodItemRecord r(bytes);
    r.set(FoodItemRecord::ItemName, source[i]);
    items.push_back(r);
    names.push_back(nameOf(r, static_cast<char>('1' + i)));
  }
  writeBank("diet", items, names);

  FoodBank bank("diet");
  ASSERT_FALSE(bank.repaired());
  FoodItemRecord edited = food("Yogurt", " 150");  // blank reserved stretches in the new values
  EXPECT_EQ(bank.replace(1, edited), 3);

  FoodBank after("diet");
  EXPECT_EQ(namesOnDisk("diet"), (std::vector<std::string>{"Bagel", "Cheese", "Yogurt"}));
  const std::string bytes = after.item(3).bytes();
  const std::string old = items[0].bytes();
  // Reserved stretches: 25-34, 50-61, 68-83, 90-93, 101-104, 112-126, 133-136, 143-146, 175-178, 183-186, 191-226.
  const std::pair<int, int> reserved[] = {{25, 10}, {50, 12}, {68, 16}, {90, 4},  {101, 4}, {112, 15},
                                          {133, 4}, {143, 4}, {175, 4}, {183, 4}, {191, 36}};
  for (auto [offset, width] : reserved) EXPECT_EQ(bytes.substr(offset, width), old.substr(offset, width)) << offset;
  EXPECT_EQ(after.item(3).get(FoodItemRecord::Calories), " 150  ");
  EXPECT_EQ(after.item(3).get(FoodItemRecord::SatFat), "      ");  // a value field is replaced, not carried
  EXPECT_EQ(after.nameRecord(3).get(FoodNameRecord::Spare), "1");
  // The foods not edited are untouched, byte for byte.
  EXPECT_EQ(after.item(1).bytes(), items[1].bytes());
  EXPECT_EQ(after.nameRecord(2).bytes(), names[2].bytes());

  // Renaming a food to another case of its own name is no clash.
  EXPECT_EQ(bank.replace(3, food("YOGURT")), 3);
  EXPECT_THROW(bank.replace(3, food("bagel")), mw::Error);
}

TEST(FoodBankChanges, RemoveDeletesBothRecordsAndLeavesTheMealFileAlone) {
  TempFolder tmp;
  FoodBank bank("diet");
  for (const auto& n : {"Apple", "Bagel", "Cheese"}) bank.add(food(n));
  TempFolder::write("diet.mfl", "01/02/03Bagel                    cup    1       1     100  ");
  bank.remove(2);
  EXPECT_EQ(namesOnDisk("diet"), (std::vector<std::string>{"Apple", "Cheese"}));
  EXPECT_EQ(TempFolder::read("diet.mfl"), "01/02/03Bagel                    cup    1       1     100  ");
  bank.remove(2);
  bank.remove(1);
  EXPECT_EQ(TempFolder::read("diet.hfl"), "");
  EXPECT_EQ(TempFolder::read("diet.dsc"), "");
  for (long bad : {0L, 1L, -1L}) {
    try {
      bank.remove(bad);
      ADD_FAILURE() << bad;
    } catch (const mw::Error& e) {
      EXPECT_EQ(e.number(), mw::err::BadRecordNumber);
    }
  }
}

TEST(FoodBankSearch, FirstAtOrAfterTheTypedLetters) {
  TempFolder tmp;
  FoodBank bank("diet");
  for (const auto& n : {"Apple juice", "Apple, raw", "Applesauce", "Bagel", "bread", "Cheese"}) bank.add(food(n));
  struct Case {
    std::string letters;
    long record;
  };
  const Case cases[] = {{"", 1},   {"app", 1},   {"APP", 1}, {"apple,", 2},     {"apples", 3}, {"applf", 4}, {"b", 4},
                        {"br", 5}, {"BREAD", 5}, {"c", 6},   {"cheesecake", 7}, {"d", 7},      {"zzz", 7},   {"0", 1}};
  for (const Case& c : cases) EXPECT_EQ(bank.firstAtOrAfter(c.letters), c.record) << "'" << c.letters << "'";
}

// An older run's write cut between the two renames: .hfl is new, .dsc old.
TEST(FoodBankRepair, InterruptionBetweenTheRenamesIsRepairedFromTheItemFile) {
  TempFolder tmp;
  std::vector<FoodItemRecord> items = {food("Apple"), food("Cheese")};
  writeBank("diet", items, {nameOf(items[0], 'x'), nameOf(items[1], 'y')});
  const std::string oldNames = TempFolder::read("diet.dsc");

  // Bagel goes into the middle, so the .dsc record of Cheese would shift.
  FoodBank bank("diet");
  std::string newItems = items[0].bytes() + food("Bagel").bytes() + items[1].bytes();
  std::string newNames = nameOf(items[0], 'x').bytes() + nameOf(food("Bagel")).bytes() + nameOf(items[1], 'y').bytes();
  // What an older run left when it was cut between its renames: .hfl went
  // first, the new .dsc still beside the old one.
  TempFolder::write("diet.hfl", newItems);
  TempFolder::write("diet.dsc.new", newNames);
  EXPECT_EQ(TempFolder::read("diet.dsc"), oldNames);

  FoodBank reopened("diet");
  EXPECT_TRUE(reopened.repaired());
  EXPECT_EQ(namesOnDisk("diet"), (std::vector<std::string>{"Apple", "Bagel", "Cheese"}));
  EXPECT_EQ(TempFolder::read("diet.hfl"), newItems);  // the items themselves are never rewritten by a repair
  // A record whose name still matched keeps its spare byte; the others get a blank.
  EXPECT_EQ(reopened.nameRecord(1).get(FoodNameRecord::Spare), "x");
  EXPECT_EQ(reopened.nameRecord(2).get(FoodNameRecord::Spare), " ");
  EXPECT_EQ(reopened.nameRecord(3).get(FoodNameRecord::Spare), " ");
  EXPECT_FALSE(mw::fileExists("diet.dsc.new"));

  FoodBank thirdTime("diet");
  EXPECT_FALSE(thirdTime.repaired());
}

// This run's write cut between the two renames: the next open finishes it,
// so nothing needs a repair and every spare byte is the new file's.
TEST(FoodBankRepair, AWriteCutBetweenTheRenamesIsFinishedByTheNextOpen) {
  TempFolder tmp;
  std::vector<FoodItemRecord> items = {food("Apple"), food("Cheese")};
  writeBank("diet", items, {nameOf(items[0], 'x'), nameOf(items[1], 'y')});
  const std::string newItems = items[0].bytes() + food("Bagel").bytes() + items[1].bytes();
  const std::string newNames =
      nameOf(items[0], 'x').bytes() + nameOf(food("Bagel"), 'z').bytes() + nameOf(items[1], 'y').bytes();
  struct PowerCut {};
  EXPECT_THROW(mw::writeFoodBankFiles("diet", newItems, newNames, [] { throw PowerCut{}; }), PowerCut);
  EXPECT_EQ(TempFolder::read("diet.hfl"), newItems);  // .hfl goes first

  FoodBank reopened("diet");
  EXPECT_FALSE(reopened.repaired());
  EXPECT_EQ(TempFolder::read("diet.dsc"), newNames);
  EXPECT_EQ(reopened.nameRecord(2).get(FoodNameRecord::Spare), "z");
  EXPECT_FALSE(mw::fileExists(mw::FileChangeIntent));
}

TEST(FoodBankRepair, DisagreementsFoundWhenOpening) {
  struct Case {
    const char* what;
    std::string hfl, dsc;
    bool createHfl, createDsc;
    bool repaired;
    std::vector<std::string> names;
  };
  const FoodItemRecord a = food("Apple"), b = food("Bagel");
  const std::string na = nameOf(a).bytes(), nb = nameOf(b).bytes();
  const Case cases[] = {
      {"agree", a.bytes() + b.bytes(), na + nb, true, true, false, {"Apple", "Bagel"}},
      {"both missing", "", "", false, false, false, {}},
      {"no .dsc", a.bytes() + b.bytes(), "", true, false, true, {"Apple", "Bagel"}},
      {"a name differs", a.bytes() + b.bytes(), na + na, true, true, true, {"Apple", "Bagel"}},
      {".dsc longer (a removal cut short)", a.bytes(), na + nb, true, true, true, {"Apple"}},
      {"empty .hfl beside names", "", na, true, true, true, {}},
      {"a part of a name record is rebuilt away", a.bytes(), na + "Ba", true, true, true, {"Apple"}},
  };
  for (const Case& c : cases) {
    TempFolder tmp;
    if (c.createHfl) TempFolder::write("diet.hfl", c.hfl);
    if (c.createDsc) TempFolder::write("diet.dsc", c.dsc);
    FoodBank bank("diet");
    EXPECT_EQ(bank.repaired(), c.repaired) << c.what;
    std::vector<std::string> names;
    for (long n = 1; n <= bank.count(); ++n) names.push_back(bank.name(n));
    EXPECT_EQ(names, c.names) << c.what;
    if (c.repaired) {
      EXPECT_EQ(namesOnDisk("diet"), c.names) << c.what;
    }
  }
}

// No .hfl to rebuild from, or an .hfl that is not whole records: every
// reader (the bank, the pair check, the item at the point of use) refuses
// with a note that names the file, and neither file is touched.
TEST(FoodBankRepair, UnusableItemFileIsAnErrorNamingItAndChangesNothing) {
  struct Case {
    const char* what;
    bool hflExists;
    std::string hfl, dsc;
    int number;
  };
  const std::string a = food("Apple").bytes(), b = food("Bagel").bytes();
  const std::string na = nameOf(food("Apple")).bytes(), nb = nameOf(food("Bagel")).bytes();
  const Case cases[] = {
      {"missing beside names", false, "", na, mw::err::FileNotFound},
      {"a record cut short", true, a + b.substr(0, 100), na + nb, mw::err::InputPastEnd},
      {"a stray byte after whole records", true, a + b + "x", na + nb, mw::err::InputPastEnd},
      {"cut short, no names at all", true, a.substr(0, 226), "", mw::err::InputPastEnd},
  };
  const std::function<void()> readers[] = {[] { FoodBank bank("diet"); }, [] { mw::checkFoodBankPair("diet"); },
                                           [] { mw::DataSet("diet").checkedFoodItem(1); }};
  for (const Case& c : cases) {
    for (const auto& reader : readers) {
      SCOPED_TRACE(c.what);
      TempFolder tmp;
      if (c.hflExists) TempFolder::write("diet.hfl", c.hfl);
      if (!c.dsc.empty()) TempFolder::write("diet.dsc", c.dsc);
      try {
        reader();
        ADD_FAILURE() << "opened";
      } catch (const mw::Error& e) {
        EXPECT_EQ(e.number(), c.number);
        EXPECT_NE(e.note().find("diet.hfl"), std::string::npos) << e.note();
      }
      EXPECT_EQ(TempFolder::read("diet.dsc"), c.dsc);
      EXPECT_EQ(mw::fileExists("diet.hfl"), c.hflExists);
      if (c.hflExists) {
        EXPECT_EQ(TempFolder::read("diet.hfl"), c.hfl);
      }
    }
  }
}

// The point of use: record n of .hfl only while the names agree with it.
TEST(FoodBankRepair, CheckedItemOnlyWhileTheNamesAgree) {
  TempFolder tmp;
  const FoodItemRecord a = food("Almonds", " 500"), f = food("Alfalfa", " 10"), b = food("Banana");
  writeBank("diet", {a, b}, {nameOf(a), nameOf(b)});
  ASSERT_TRUE(mw::DataSet("diet").checkedFoodItem(1));
  EXPECT_EQ(mw::DataSet("diet").checkedFoodItem(1)->bytes(), a.bytes());
  EXPECT_FALSE(mw::DataSet("diet").checkedFoodItem(3));
  EXPECT_FALSE(mw::checkFoodBankPair("diet"));

  // A save cut between its renames: Alfalfa went in before Almonds in .hfl.
  TempFolder::write("diet.hfl", f.bytes() + a.bytes() + b.bytes());
  EXPECT_FALSE(mw::DataSet("diet").checkedFoodItem(1)) << "record 1 was listed as Almonds";
  EXPECT_EQ(namesOnDisk("diet"), (std::vector<std::string>{"Alfalfa", "Almonds", "Banana"}));
  EXPECT_EQ(mw::DataSet("diet").checkedFoodItem(2)->bytes(), a.bytes());
  EXPECT_FALSE(mw::checkFoodBankPair("diet")) << "told once: the pair agrees from then on";
}

TEST(NameAtOrAfter, ComparesTheUpperCasedPrefixAsText) {
  struct Case {
    const char* name;
    const char* key;
    bool atOrAfter;
  } cases[] = {
      {"apple", "APP", true}, {"apple", "APQ", false}, {"b", "APP", true}, {"ap", "APP", false}, {"APP", "APP", true},
      {"", "", true},         {"\xE9", "Z", true},     {"{", "Z", true},   {"@", "A", false},    {"ab", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + c.key);
    EXPECT_EQ(mw::nameAtOrAfter(c.name, c.key), c.atOrAfter);
  }
}

}  // namespace
