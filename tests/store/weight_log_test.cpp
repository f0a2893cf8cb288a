/*
 * Checks the weight log from a single typed weight up to the whole file. Weights are held as whole
 * tenths, so 72.5 is 725 and comparisons are exact. A log is written and read back, a handwritten
 * text is parsed, and damaged lines are put between good ones to see that reading goes on past
 * them.
 */
#include "store/weight_log.h"

#include <gtest/gtest.h>

#include "store/data_set_files.h"
#include "support/temp_folder.h"

namespace {

using mwtest::TempFolder;

TEST(WeightLog, WeightsTakeDigitsWithOneDecimalAboveZeroUpTo1500) {
  struct Case {
    std::string text;
    std::optional<mw::WeightTenths> tenths;
  };
  // Both ends are tried: 0.1 is the smallest weight taken, and 1500.1 is one tenth too much. A
  // point with no digit after it is fine, but a second decimal is refused, not rounded, and so is
  // a long run of leading zeros.
  for (const Case& c : std::vector<Case>{{"72", 720},
                                         {"72.5", 725},
                                         {".5", 5},
                                         {"0.1", 1},
                                         {"1500", 15000},
                                         {"72.", 720},
                                         {"1500.1", {}},
                                         {"72.25", {}},
                                         {"0", {}},
                                         {"0.0", {}},
                                         {"", {}},
                                         {".", {}},
                                         {"-1", {}},
                                         {"7 2", {}},
                                         {"72,5", {}},
                                         {"1e2", {}},
                                         {"000000072", {}},
                                         {"72.5.1", {}}}) {
    EXPECT_EQ(mw::weightFrom(c.text), c.tenths) << c.text;
  }
  EXPECT_EQ(mw::weightText(725), "72.5");
  // A whole weight is written without its decimal.
  EXPECT_EQ(mw::weightText(720), "72");
  EXPECT_EQ(mw::weightText(5), "0.5");
}

TEST(WeightLog, TheUnitIsKeptAndTheDatesReadBackInCalendarOrder) {
  TempFolder tf;
  mw::WeightLog log;
  log.unit = mw::WeightUnit::Lb;
  // Sorted as text, 01/05/27 would come first; by calendar it is the last, since 94 counts as the
  // century before 26 and 27.
  log.weights = {{"01/05/27", 1602}, {"12/31/26", 1610}, {"03/02/94", 1455}};
  mw::writeWeights("diet", log);
  const std::string text = TempFolder::read("diet.wgt");
  // Searched for, not compared whole, so other text may stand around these lines.
  EXPECT_NE(text.find("unit lb\r\n03/02/94  145.5\r\n12/31/26  161\r\n01/05/27  160.2\r\n"), std::string::npos) << text;
  const mw::WeightRead back = mw::readWeights("diet");
  EXPECT_FALSE(back.damaged());
  EXPECT_EQ(back.log, log);
  EXPECT_EQ(mw::weightDatesNewestFirst(back.log), (std::vector<std::string>{"01/05/27", "12/31/26", "03/02/94"}));
  // Written by hand: comments, blanks, LF ends, the unit anywhere.
  const mw::WeightRead hand = mw::parseWeights("# mine\n05/14/93\t 70.5\n\nunit kg\n");
  EXPECT_FALSE(hand.damaged());
  EXPECT_EQ(hand.log.unit, mw::WeightUnit::Kg);
  EXPECT_EQ(hand.log.weights.at("05/14/93"), 705);
  // A data set with no weight file reads as a log without a unit, not as an error.
  EXPECT_FALSE(mw::readWeights("none").log.unit);
  const std::vector<std::string> files = mw::dataSetFiles("diet");
  EXPECT_NE(std::find(files.begin(), files.end(), "diet.wgt"), files.end());
}

TEST(WeightLog, DamagedLinesAreNamedAndTheRestKept) {
  struct Case {
    std::string line, problem;
  };
  for (const Case& c : std::vector<Case>{
           {"unit st", "line 3: the unit is kg or lb, not \"st\"."},
           {"unit kg", "line 3: the unit is given twice."},
           {"5/14/93 70", "line 3: \"5/14/93\" is no date as MM/DD/YY."},
           {"01/01/90 71", "line 3: 01/01/90 has a weight already."},
           {"05/14/93 70.25",
            "line 3: the weight of 05/14/93 must be a number above 0 and at most 1500, with up to one decimal."},
           {"05/14/93",
            "line 3: the weight of 05/14/93 must be a number above 0 and at most 1500, with up to one decimal."},
       }) {
    // The bad line is the third, with a good weight on either side, so two weights left means the
    // line after it was still read.
    const mw::WeightRead r = mw::parseWeights("unit kg\r\n01/01/90 70\r\n" + c.line + "\r\n02/02/90 69.5\r\n");
    EXPECT_EQ(r.damage.problem, c.problem) << c.line;
    EXPECT_EQ(r.damage.lines, 1) << c.line;
    EXPECT_EQ(r.log.weights.size(), 2u) << c.line;
    // A wrong or second unit line leaves the first unit in force.
    EXPECT_EQ(r.log.unit, mw::WeightUnit::Kg) << c.line;
  }
}

}  // namespace
