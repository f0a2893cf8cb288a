#include "store/diary_finder.h"

#include <gtest/gtest.h>

#include "store/records.h"

namespace {

std::string line(const std::string& date, const std::string& name) {
  mw::MealRecord r;
  r.set(mw::MealRecord::MealDate, date);
  r.set(mw::MealRecord::ItemName, name);
  return r.bytes();
}

// Positions: 1 12/31/93 Cheese, cheddar   2 01/15/94 MILK   3 01/15/94 cheesecake
// 4 13/45/99 (no calendar date) CHEESE   5 01/15/94 Cottage Cheese   6 03/02/94 BREAD
// 7 12/31/99 CHEESE (1999 is before 2000)   8 01/02/00 cheese
const std::string Meals = line("12/31/93", "Cheese, cheddar") + line("01/15/94", "MILK") +
                          line("01/15/94", "cheesecake") + line("13/45/99", "CHEESE") +
                          line("01/15/94", "Cottage Cheese") + line("03/02/94", "BREAD") +
                          line("12/31/99", "CHEESE") + line("01/02/00", "cheese");

TEST(DiaryNames, AnyPartOfTheNameInEitherCaseNewestDateFirst) {
  const mw::DiaryNames names(Meals);
  EXPECT_EQ(names.lines(), 8);
  struct Case {
    std::string part;
    std::vector<long> positions;
    long dates;
  };
  const std::vector<Case> cases{
      // 01/02/00 before 12/31/99 before 1994 and 1993; a date's lines in
      // file order; the date that is no calendar date last.
      {"cheese", {8, 7, 3, 5, 1, 4}, 5},
      {"CHEESE", {8, 7, 3, 5, 1, 4}, 5},
      {"  eSeCa ", {3}, 1},
      {"cheddar", {1}, 1},
      {"age ch", {5}, 1},
      {"il", {2}, 1},
      {"bread", {6}, 1},
      {"rice", {}, 0},
      {"", {}, 0},
      {"   ", {}, 0},
      {"cheese, cheddar and more than the name holds", {}, 0},
  };
  for (const Case& c : cases) {
    const mw::FoundLines found = names.find(c.part);
    EXPECT_EQ(found.positions, c.positions) << c.part;
    EXPECT_EQ(found.dates, c.dates) << c.part;
  }
  EXPECT_TRUE(mw::DiaryNames("").find("a").positions.empty());
  // A trailing part of a record is no line.
  EXPECT_EQ(mw::DiaryNames(Meals + "01/0").lines(), 8);
}

}  // namespace
