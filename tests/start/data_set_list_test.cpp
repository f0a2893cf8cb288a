/*
 * Checks the list of data sets at three levels: the file that holds it, the place of each entry on
 * the chooser's screen, and the number typed to pick one. The list tests write or read the file in
 * a test folder and compare exact bytes or error numbers. The number tests queue keys on the
 * recording console, call ListNumberEntry through enter, and look at the result and at the screens
 * kept at each wait for a key.
 */
#include "start/data_set_list.h"

#include <set>

#include "base/error.h"
#include "start/chooser.h"
#include "start/list_number_entry.h"
#include "start_fixture.h"
#include "store/files.h"
#include "terminal/keys.h"

namespace {

using namespace starttest;
namespace key = mw::key;

class DataSetListTest : public StartTest {};

TEST_F(DataSetListTest, WritesCountAndQuotedNamesAndReadsThemBack) {
  mw::writeDataSetList({{"diet", "family"}});
  EXPECT_EQ(read(mw::ListFile), "2\r\n\"diet\"\r\n\"family\"\r\n");
  EXPECT_FALSE(mw::fileExists(mw::ListTempFile));
  EXPECT_EQ(mw::readDataSetList().names, (std::vector<std::string>{"diet", "family"}));

  mw::writeDataSetList({});
  EXPECT_EQ(read(mw::ListFile), "0\r\n");
  EXPECT_EQ(mw::readDataSetList().count(), 0);
}

TEST_F(DataSetListTest, BrokenListFilesRaiseTheirErrors) {
  struct Case {
    const char* content;  // nullptr: no file
    int error;
  };
  // Three names are announced but two follow, so the read runs out at the third. 36 is one above
  // the 35 a list may hold and has no names after it, so the index error shows that the count is
  // checked before a name is read.
  const std::vector<Case> cases = {
      {nullptr, mw::err::FileNotFound},
      {"3\r\n\"a\"\r\n\"b\"\r\n", mw::err::InputPastEnd},
      {"36\r\n", mw::err::IndexOutOfRange},
      {"-1\r\n", mw::err::IndexOutOfRange},
  };
  for (const auto& c : cases) {
    std::remove(mw::ListFile.c_str());
    if (c.content) mwtest::TempFolder::write(mw::ListFile, c.content);
    try {
      mw::readDataSetList();
      ADD_FAILURE() << "read: " << (c.content ? c.content : "(missing)");
    } catch (const mw::Error& e) {
      EXPECT_EQ(e.number(), c.error) << (c.content ? c.content : "(missing)");
    }
  }
}

TEST_F(DataSetListTest, FindDataSetComparesExactly) {
  mw::DataSetList list{{"diet", "Diet", "a b"}};
  EXPECT_EQ(mw::FindDataSet(list, "diet"), 1);
  EXPECT_EQ(mw::FindDataSet(list, "Diet"), 2);
  EXPECT_EQ(mw::FindDataSet(list, "a b"), 3);
  EXPECT_EQ(mw::FindDataSet(list, "DIET"), 0);
  EXPECT_EQ(mw::FindDataSet(list, "die"), 0);
}

TEST(ChooserEntryPlace, SixToAColumnUpTo30ThenSevenSoAllStayOnScreen) {
  struct Case {
    int number, count, row, col;
  };
  // Up to 30 entries, entry n stands in row 16 + (n - 1) % 6 and column 5 + 15 * ((n - 1) / 6);
  // from 31 on, the 6 becomes 7. So 13 of 30 gives row 16, column 35, and 31 of 31 gives row 18,
  // column 65.
  const std::vector<Case> cases = {
      {1, 3, 16, 5},    {6, 6, 21, 5},  {7, 7, 16, 20},  {13, 30, 16, 35}, {25, 30, 16, 65},
      {30, 30, 21, 65}, {7, 31, 22, 5}, {8, 31, 16, 20}, {31, 31, 18, 65}, {35, 35, 22, 65},
  };
  for (const auto& c : cases) {
    auto p = mw::ChooserEntryPlace(c.number, c.count);
    EXPECT_EQ(p.row, c.row) << c.number << " of " << c.count;
    EXPECT_EQ(p.col, c.col) << c.number << " of " << c.count;
  }
  std::set<std::pair<int, int>> places;
  for (int n = 1; n <= 35; ++n) {
    auto p = mw::ChooserEntryPlace(n, 35);
    EXPECT_GE(p.row, 16);
    EXPECT_LE(p.row, 22);  // rows 11 to 22 belong to the chooser
    places.insert({p.row, p.col});
  }
  EXPECT_EQ(places.size(), 35u);
}

// ListNumberEntry on its own: the keys typed and what it returns.
class NumberEntryTest : public StartTest {
 protected:
  std::optional<int> enter(int count, int limit, const mw::NumberField& field) {
    console.screen().setColours(1, 7);
    return mw::ListNumberEntry(console, count, limit, field);
  }
};

TEST_F(NumberEntryTest, AcceptsOnlyNumbersInRange) {
  struct Case {
    int count, limit;
    std::vector<std::string> keys;
    std::optional<int> result;
  };
  const std::vector<Case> cases = {
      {5, 5, {"3"}, 3},
      {5, 5, {"x", "0", "6", "5"}, 5},  // a letter, 0 and 6 are refused
      {9, 9, {"9"}, 9},                 // nine entries: one key decides
      {12, 12, {"7", key::Enter}, 7},
      {12, 12, {"1", "2"}, 12},
      {12, 12, {"9", "9", "1", "1"}, 11},  // 99 refused
      {12, 12, {"1", key::Backspace, "3", key::Enter}, 3},
      {13, 12, {"1", "3", "3", key::Enter}, 3},  // the transfer's limit: count - 1
      {5, 5, {key::Enter}, std::nullopt},
      {5, 5, {key::Esc}, std::nullopt},
      {12, 12, {"1", key::Esc}, std::nullopt},
  };
  for (const auto& c : cases) {
    for (const auto& k : c.keys) console.press(k);
    EXPECT_EQ(enter(c.count, c.limit, mw::DeleteField), c.result) << c.keys.size() << " keys, count " << c.count;
    // Keys left over would be read by the next case, which shares this console.
    EXPECT_EQ(console.keysLeft(), 0u);
  }
}

TEST_F(NumberEntryTest, EchoesWhereEachPromptShowsIt) {
  // Delete: a blank and the first key from column 75; a refused number is cleared.
  console.type("9912");
  EXPECT_EQ(enter(12, 12, mw::DeleteField), 12);
  // One picture is kept before each of the four keys is read: [0] is the empty field, [1] follows
  // the first 9, [2] the refused 99 and [3] the 1. No wait follows the final 12, so that is read
  // from the console itself.
  ASSERT_EQ(console.pictures().size(), 4u);
  EXPECT_EQ(console.pictures()[1][23].substr(74, 3), " 9 ");
  EXPECT_EQ(console.pictures()[2][23].substr(74, 3), "   ");  // 99 refused and cleared
  EXPECT_EQ(console.text(23, 75, 3), " 12");

  // Transfer: the keys as typed from column 72.
  console.type("7911");
  // The pictures go on counting from the first entry: [4] is this field still empty, [5] follows
  // the 7 and [6] the 79, refused because the limit is 11.
  EXPECT_EQ(enter(12, 11, mw::TransferField), 11);
  EXPECT_EQ(console.pictures()[5][23].substr(71, 2), "7 ");
  EXPECT_EQ(console.pictures()[6][23].substr(71, 2), "  ");  // 79 refused and cleared
  EXPECT_EQ(console.text(23, 72, 3), "11 ");
}

}  // namespace
