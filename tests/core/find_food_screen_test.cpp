#include "core/find_food_screen.h"

#include <gtest/gtest.h>

#include "meal_entry_fixture.h"
#include "store/data_set.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using mwtest::TempFolder;
namespace key = mw::key;
using namespace mealtest;

// A console that keeps the screen's rows at every wait for a key.
class Recording : public HeadlessConsole {
 public:
  std::vector<std::vector<std::string>> pictures;

 protected:
  std::string waitKeyBlocking() override {
    std::vector<std::string> rows(26);
    for (int r = 1; r <= 25; ++r) rows[static_cast<std::size_t>(r)] = rowText(r);
    pictures.push_back(rows);
    return HeadlessConsole::waitKeyBlocking();
  }
};

std::string row(const std::vector<std::string>& picture, int r) { return picture[static_cast<std::size_t>(r)]; }

class FindFood : public ::testing::Test {
 protected:
  void SetUp() override {
    // 20 APPLE lines on dates 01/01/94 to 01/20/94 (file order oldest
    // first), a PEAR and an "Apple pie" on 01/05/94.
    std::string bytes;
    for (int d = 1; d <= 20; ++d) {
      const std::string date = std::string("01/") + (d < 10 ? "0" : "") + std::to_string(d) + "/94";
      bytes += mealLine(date, "APPLE", d * 10);
      if (d == 5) bytes += mealLine(date, "PEAR", 7) + mealLine(date, "Apple pie", 300);
    }
    TempFolder::write("diet.mfl", bytes);
    writeFoodBank("diet", {Food{"APPLE"}});
  }
  TempFolder tf;
  mw::DataSet dataSet{"diet"};
};

TEST_F(FindFood, AnyPartListsTheDatesNewestFirstWithTheCounts) {
  Recording con;
  con.type("pPl").press(key::Enter).press(key::PgDn).press(key::Esc).press(key::Esc);
  mw::FindFoodScreen(con, dataSet);
  ASSERT_GE(con.pictures.size(), 3u);
  const auto& list = con.pictures[con.pictures.size() - 3];
  EXPECT_NE(row(list, 2).find("diet's   F I N D   A   F O O D"), std::string::npos);
  EXPECT_NE(row(list, 4).find("\"pPl\": 20 dates, 21 lines"), std::string::npos) << row(list, 4);
  EXPECT_EQ(row(list, 7).substr(0, 37), " 01/20/94  APPLE                     ");
  // The amount and the calories of the line.
  EXPECT_NE(row(list, 7).find("200"), std::string::npos) << row(list, 7);
  EXPECT_EQ(row(list, 8).substr(1, 8), "01/19/94");
  // 17 rows to a page; PgDn shows the rest, 01/05/94's two lines in file order.
  const auto& next = con.pictures[con.pictures.size() - 2];
  bool apple = false, pie = false;
  for (int r = 7; r <= 23; ++r) {
    const std::string t = row(next, r);
    if (t.starts_with(" 01/05/94  APPLE ")) apple = true;
    if (t.starts_with(" 01/05/94  Apple pie")) pie = apple;
    EXPECT_EQ(t.find("PEAR"), std::string::npos);
  }
  EXPECT_TRUE(pie);
  // Esc at the list asks again, with the part typed before.
  EXPECT_NE(con.pictures.back()[14].find("pPl"), std::string::npos);
}

TEST_F(FindFood, EnterOpensTheDatesEditorAndEscComesBackWithTheBarWhereItWas) {
  Recording con;
  // The third line (01/18/94), its editor, Esc back; then Down once more.
  con.type("apple").press(key::Enter).press(key::Down).press(key::Down).press(key::Enter);
  con.press(key::Esc).press(key::Down).press(key::Enter).press(key::Esc).press(key::Esc).press(key::Esc);
  mw::FindFoodScreen(con, dataSet);
  int editor = -1;
  for (std::size_t i = 0; i < con.pictures.size(); ++i)
    if (row(con.pictures[i], 3).find("01/18/94") != std::string::npos && editor < 0) editor = static_cast<int>(i);
  ASSERT_GE(editor, 0);
  EXPECT_NE(row(con.pictures[static_cast<std::size_t>(editor)], 7).find("APPLE"), std::string::npos);
  // Back on the list, the bar on 01/18/94 (row 9, in 1 on 7) ...
  const auto& back = con.pictures[static_cast<std::size_t>(editor) + 1];
  EXPECT_NE(row(back, 9).find("01/18/94"), std::string::npos);
  // ... and Down then Enter opens 01/17/94.
  bool next = false;
  for (std::size_t i = static_cast<std::size_t>(editor) + 1; i < con.pictures.size(); ++i)
    next = next || (row(con.pictures[i], 3).find("Date of entry") != std::string::npos &&
                    row(con.pictures[i], 3).find("01/17/94") != std::string::npos);
  EXPECT_TRUE(next);
}

TEST_F(FindFood, AListFollowsALineDeletedInTheEditor) {
  HeadlessConsole con;
  // Pie is on 01/05/94 with APPLE and PEAR: its editor, Ins, 2 delete, line 3.
  con.type("pie").press(key::Enter).press(key::Enter).press(key::Ins).type("23");
  con.press(key::Esc);
  EXPECT_THROW(mw::FindFoodScreen(con, dataSet), mw::ScriptExhausted);
  EXPECT_EQ(mealRecords("diet").size(), 21u);
  EXPECT_NE(con.rowText(4).find("\"pie\": 0 dates, 0 lines"), std::string::npos) << con.rowText(4);
}

TEST_F(FindFood, NoMatchIsSaidAndAnEmptyDiaryToo) {
  HeadlessConsole con;
  con.type("rice").press(key::Enter);
  EXPECT_THROW(mw::FindFoodScreen(con, dataSet), mw::ScriptExhausted);
  EXPECT_NE(con.rowText(11).find("\"rice\" in its name."), std::string::npos) << con.rowText(11);
  TempFolder::write("diet.mfl", "");
  HeadlessConsole empty;
  EXPECT_THROW(mw::FindFoodScreen(empty, dataSet), mw::ScriptExhausted);
  EXPECT_NE(empty.rowText(10).find("No Meal Data has been entered."), std::string::npos);
}

}  // namespace
