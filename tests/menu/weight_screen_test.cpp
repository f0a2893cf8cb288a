/*
 * Runs the weight screen on scripted keys and checks both the pictures it drew and the log it
 * stored. The tests queue their keys first, call WeightScreen, which works through them, and then
 * look at the recorded pictures, at the log as readWeights gives it, or at the files themselves. A
 * TempFolder per test keeps the data files apart. Inside the first test the three blocks share one
 * folder, so each block starts from the log that the block before it left, and their order
 * matters.
 */
#include "menu/weight_screen.h"

#include <gtest/gtest.h>

#include "goal_fixture.h"
#include "platform/clock.h"
#include "store/data_set.h"
#include "store/files.h"
#include "store/weight_log.h"
#include "terminal/keys.h"

namespace {

using mwtest::TempFolder;
namespace key = mw::key;

// Goes through readWeights again at each call, so a check sees what was stored and not something
// the screen kept for itself.
mw::WeightLog logOf(const std::string& dataSet) { return mw::readWeights(dataSet).log; }

TEST(WeightScreen, TheUnitIsAskedOnceAndWeightsAreEnteredChangedAndRemoved) {
  TempFolder tmp;
  mw::DataSet ds("diet");
  mw::FixedClock fixed({2026, 11, 15});
  mw::UseClock use(fixed);
  {
    // Ins, L for lb; T takes today; 160.5 is kept. Then 03/02/26, typed.
    goaltest::RecordingConsole con;
    con.press(key::Ins).type("L").type("t").type("160.5").press(key::Enter);
    con.press(key::Ins).type("030226").type("158").press(key::Enter).press(key::Esc);
    mw::WeightScreen(con, ds);
    // Weights are stored as whole tenths of the unit: 160.5 becomes 1605 and 158 becomes 1580.
    EXPECT_EQ(logOf("diet"), (mw::WeightLog{mw::WeightUnit::Lb, {{"11/15/26", 1605}, {"03/02/26", 1580}}}));
    const auto& last = con.pictures.back();
    EXPECT_NE(last[4].find("2 weights, in lb, newest first"), std::string::npos) << last[4];
    // Index 7 is the first line of the list. A weight without tenths leaves two blanks where ".5"
    // would stand, so the units line up.
    EXPECT_EQ(last[7].substr(0, 32), " 11/15/26   Sunday      160.5 lb");
    EXPECT_EQ(last[8].substr(0, 32), " 03/02/26   Monday      158   lb");
    EXPECT_NE(last[24].find("The weight of 03/02/26 is kept: 158 lb."), std::string::npos);
  }
  {
    // The unit is not asked again; a wrong weight is named and typed again;
    // Enter takes today, whose weight the field opens with.
    goaltest::RecordingConsole con;
    // 72.25 cannot be held in tenths, so it is refused with the message at row 16. The date stays
    // chosen, and 161 then replaces the old 1605 with 1610.
    con.press(key::Ins).press(key::Enter).type("72.25").press(key::Enter);
    con.type("161").press(key::Enter).press(key::Esc);
    mw::WeightScreen(con, ds);
    EXPECT_GE(con.find(16, "Weight: a number above 0 and at most 1500,"), 0);
    EXPECT_GE(con.find(14, "160.5"), 0);
    EXPECT_EQ(logOf("diet").weights.at("11/15/26"), 1610);
    EXPECT_EQ(logOf("diet").unit, mw::WeightUnit::Lb);
  }
  {
    // Del on the second line: N keeps it, Y removes it.
    goaltest::RecordingConsole con;
    // There is one Down and two Dels: after N the bar must still be on 03/02/26, or the second Del
    // would remove the wrong date.
    con.press(key::Down).press(key::Del).type("n").press(key::Del).type("Y").press(key::Esc);
    mw::WeightScreen(con, ds);
    EXPECT_GE(con.find(12, "Remove the weight of 03/02/26,"), 0);
    EXPECT_EQ(logOf("diet"), (mw::WeightLog{mw::WeightUnit::Lb, {{"11/15/26", 1610}}}));
    EXPECT_NE(con.pictures.back()[7].find("11/15/26"), std::string::npos);
  }
}

// A weight for a date between two others goes to its calendar place in the
// list (not its text place: 12/31/25 comes before 01/02/26), the bar on it;
// Del there takes it out and leaves the bar on the next line.
TEST(WeightScreen, ANewDateTakesItsCalendarPlaceAndTheBarFollowsIt) {
  TempFolder tmp;
  mw::DataSet ds("diet");
  mw::writeWeights("diet", mw::WeightLog{mw::WeightUnit::Kg, {{"12/30/25", 700}, {"01/02/26", 710}, {"11/15/26", 720}}});
  goaltest::RecordingConsole con;
  // The stored log already has its unit, so Ins goes straight to the date here, with no K or L in
  // the script.
  con.press(key::Ins).type("123125").type("705").press(key::Enter);
  con.press(key::Del).type("Y").press(key::Esc);
  mw::WeightScreen(con, ds);
  // find gives the index of a picture, so this takes the list as it stood with 12/31/25 added,
  // before Del changed it.
  const auto& added = con.pictures[static_cast<std::size_t>(con.find(24, "The weight of 12/31/25 is kept"))];
  const char* order[] = {" 11/15/26", " 01/02/26", " 12/31/25", " 12/30/25"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(added[7 + i].substr(0, 9), order[i]) << i;
  const auto& removed = con.pictures.back();
  // 12/30/25 moves up from index 10 to index 9, the place of the removed line, and index 10 must
  // be cleared.
  EXPECT_EQ(removed[9].substr(0, 9), " 12/30/25");
  EXPECT_EQ(removed[10].substr(0, 9), std::string(9, ' '));
  EXPECT_EQ(logOf("diet"), (mw::WeightLog{mw::WeightUnit::Kg, {{"12/30/25", 700}, {"01/02/26", 710}, {"11/15/26", 720}}}));
  EXPECT_EQ(mw::weightsText(logOf("diet")), mw::readWholeFile("diet.wgt"));
}

TEST(WeightScreen, EscAtAnyStepWritesNothing) {
  TempFolder tmp;
  mw::DataSet ds("diet");
  // The Ins scripts break off at the unit, at the date and at the weight. A unit already chosen
  // with K must not be stored by itself. The last script presses Del with no log present.
  for (const std::vector<std::string>& keys :
       {std::vector<std::string>{key::Ins, key::Esc}, {key::Ins, "K", key::Esc}, {key::Ins, "K", "t", "70", key::Esc},
        {key::Del, key::Esc}}) {
    mw::HeadlessConsole con;
    for (const auto& k : keys) con.press(k);
    con.press(key::Esc);
    mw::WeightScreen(con, ds);
    EXPECT_FALSE(std::filesystem::exists("diet.wgt")) << keys.size();
  }
}

TEST(WeightScreen, ADamagedLogIsNamedAndWrittenOnlyAfterY) {
  TempFolder tmp;
  mw::DataSet ds("diet");
  const std::string damaged = "unit kg\r\n11/01/26 70\r\n11/02/26 heavy\r\n";
  TempFolder::write("diet.wgt", damaged);
  goaltest::RecordingConsole no;
  // N is the whole script: refusing must end the screen without an Esc and leave the file byte for
  // byte as it was.
  no.type("N");
  mw::WeightScreen(no, ds);
  EXPECT_GE(no.find(10, "diet.wgt is damaged:"), 0);
  EXPECT_GE(no.find(11, "line 3: the weight of 11/02/26 must be a"), 0);
  EXPECT_EQ(TempFolder::read("diet.wgt"), damaged);
  goaltest::RecordingConsole yes;
  yes.type("Y").press(key::Esc);
  mw::WeightScreen(yes, ds);
  // After Y the damaged text is kept whole under the .bad name, while diet.wgt is written anew
  // with the lines that could be read: 11/01/26 stays as 700 and the "heavy" line is gone.
  EXPECT_EQ(TempFolder::read("diet.wgt.bad"), damaged);
  EXPECT_EQ(logOf("diet"), (mw::WeightLog{mw::WeightUnit::Kg, {{"11/01/26", 700}}}));
  EXPECT_FALSE(mw::readWeights("diet").damaged());
}

}  // namespace
