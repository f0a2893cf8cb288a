/*
 * Checks the list of food names kept in diet.dsc and the search for a name by its first letters.
 * The tests write 26-byte records into a temporary folder, open the list by its base name and
 * compare record numbers, which count from 1. A search that finds nothing gives one more than the
 * count, so callers must check the result before asking for that name. The comparison behind such
 * a search is also tried alone, without files.
 */
#include "store/food_names.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "store/files.h"
#include "store/food_bank.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

namespace {

using mwtest::TempFolder;

// Names in the food bank's order, each a 26-byte record (25 name bytes and the spare byte).
std::string nameFile(const std::vector<std::string>& names) {
  std::string bytes;
  for (std::string n : names) {
    // Pads a short name with blanks and would cut a longer one, so the records stay aligned at 26
    // bytes.
    n.resize(25, ' ');
    bytes += n + "*";
  }
  return bytes;
}

TEST(FoodNames, ReadsTheWholeFileAndServesEachName) {
  TempFolder tf;
  // A torn last record (4 bytes) is no record.
  TempFolder::write("diet.dsc", nameFile({"ALMONDS", "Apple pie", "BANANA"}) + "ZUCC");
  const mw::FoodNames names("diet");
  EXPECT_EQ(names.count(), 3);
  EXPECT_EQ(names.name(2), "Apple pie                ");
  EXPECT_EQ(names.name(3).size(), 25u);
  EXPECT_EQ(mwtest::errorOf([&] { names.name(0); }), mw::err::BadRecordNumber);
  EXPECT_EQ(mwtest::errorOf([&] { names.name(4); }), mw::err::BadRecordNumber);
  // Read once: a later change on disk is not seen by this list.
  TempFolder::write("diet.dsc", "");
  EXPECT_EQ(names.name(1), "ALMONDS                  ");
}

TEST(FoodNames, AMissingFileIsCreatedEmpty) {
  TempFolder tf;
  const mw::FoodNames names("diet");
  EXPECT_EQ(names.count(), 0);
  EXPECT_EQ(names.firstAtOrAfter(""), 1);
  EXPECT_TRUE(mw::fileExists("diet.dsc"));
  EXPECT_EQ(mw::fileSize("diet.dsc"), 0u);
}

TEST(FoodNames, FirstAtOrAfterTheLetters) {
  TempFolder tf;
  TempFolder::write("diet.dsc", nameFile({"ALMONDS", "APPLE", "Apple pie", "APRICOT", "BANANA", "ZUCCHINI"}));
  const mw::FoodNames names("diet");
  struct Case {
    const char* letters;
    long first;
  } cases[] = {
      {"", 1},  {"app", 2}, {"APPLE ", 2}, {"apple p", 3},  {"appz", 4},
      {"b", 5}, {"{", 7},   {"zz", 7},     {"zucchini", 6}, {"\xE9", 7},  // bytes above 127 come last
  };
  // "appz" gives 4: cut to four letters and upper-cased, Apple pie is APPL, below APPZ, while
  // APRICOT is APRI, above it. "APPLE " still finds record 2 because the blanks that pad the name
  // count in the comparison.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letters);
    EXPECT_EQ(names.firstAtOrAfter(c.letters), c.first);
  }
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
