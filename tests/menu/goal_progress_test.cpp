/*
 * Checks how a day's meals are measured against the goals, from the arithmetic of one bar up to
 * the whole screen worked by keys. goalBar turns a goal and an amount into half cells and a state,
 * barText makes characters of them, and DrawGoalProgress sets them out for one date beside the
 * figures. GoalProgressScreen adds the date prompt, the stepping between dates and the notices.
 * The screen tests share the fixture diary, which has to be written into the temporary folder
 * before a diary is read. Tests of a single drawing look at the console directly, while those that
 * press keys use RecordingConsole, because later screens draw over earlier ones.
 */
#include <gtest/gtest.h>

#include "goal_fixture.h"
#include "menu/goal_bar.h"
#include "menu/goal_progress_screen.h"
#include "menu/trend_screen.h"
#include "platform/clock.h"
#include "store/data_set.h"
#include "store/day_notes.h"
#include "store/files.h"
#include "terminal/keys.h"

namespace {

using mw::GoalKind;
using mw::GoalState;
using mwtest::TempFolder;
using namespace goaltest;
namespace key = mw::key;

// Full blocks, a half block or not, then light shade to the goal and blanks.
std::string bar(int full, bool half, bool beyond = false) {
  // The characters are those of code page 437: DB is the full block, DD the left half block and B0
  // the light shade. The goal ends at cell 20 of 24, so bar(10, false) is 10 blocks, 10 shades and
  // 4 blanks.
  std::string s(static_cast<std::size_t>(full), '\xDB');
  if (half) s += '\xDD';
  while (static_cast<int>(s.size()) < mw::BarCells) s += static_cast<int>(s.size()) < mw::GoalCells ? '\xB0' : ' ';
  // The pointer replaces the last cell and adds none, so the bar keeps its length: bar(23, false,
  // true) is 23 blocks and the pointer.
  if (beyond) s.back() = '\x10';
  return s;
}

// The goal is 40 half cells long, so the length is eaten / goal * 40, rounded down and held
// between 0 and 48. For 2600 of 2300 that is 45.2, so 45 halves: 22 full cells and a half one.
TEST(GoalBar, KindsAndLengthsOverAndUnder) {
  struct Case {
    GoalKind kind;
    double goal, eaten;
    int halves;
    GoalState state;
    std::string text;
  };
  // The state comes from the amounts, not from the length: 2200 and 2201 of 2000 both give 44
  // halves, yet one is Reached and the other Passed. Likewise 24 and 25 of 20 both give 48 halves,
  // and only the second gets the pointer.
  const Case cases[] = {
      // A most is red only once passed.
      {GoalKind::Most, 20, 0, 0, GoalState::Plain, bar(0, false)},
      {GoalKind::Most, 20, 10, 20, GoalState::Plain, bar(10, false)},
      {GoalKind::Most, 20, 20, 40, GoalState::Plain, bar(20, false)},
      {GoalKind::Most, 20, 21, 42, GoalState::Passed, bar(21, false)},
      {GoalKind::Most, 2300, 2600, 45, GoalState::Passed, bar(22, true)},
      // 120% fills every cell; past it the last cell points on.
      {GoalKind::Most, 20, 24, 48, GoalState::Passed, bar(24, false)},
      {GoalKind::Most, 20, 25, 48, GoalState::Passed, bar(23, false, true)},
      {GoalKind::Most, 20, 1000, 48, GoalState::Passed, bar(23, false, true)},
      // A least is green once reached; the bar is counted down, so 99% is short of the goal.
      {GoalKind::Least, 28, 27, 38, GoalState::Plain, bar(19, false)},
      {GoalKind::Least, 100, 99, 39, GoalState::Plain, bar(19, true)},
      {GoalKind::Least, 28, 28, 40, GoalState::Reached, bar(20, false)},
      {GoalKind::Least, 28, 30, 42, GoalState::Reached, bar(21, false)},
      {GoalKind::Least, 50, 3, 2, GoalState::Plain, bar(1, false)},
      {GoalKind::Least, 50, 4, 3, GoalState::Plain, bar(1, true)},
      {GoalKind::Least, 50, -5, 0, GoalState::Plain, bar(0, false)},
      // A target is met within a tenth either way, passed beyond it.
      {GoalKind::Target, 2000, 1799, 35, GoalState::Plain, bar(17, true)},
      {GoalKind::Target, 2000, 1800, 36, GoalState::Reached, bar(18, false)},
      {GoalKind::Target, 2000, 2200, 44, GoalState::Reached, bar(22, false)},
      {GoalKind::Target, 2000, 2201, 44, GoalState::Passed, bar(22, false)},
  };
  for (const Case& c : cases) {
    const mw::GoalBar b = mw::goalBar(c.kind, c.goal, c.eaten);
    EXPECT_EQ(b.halves, c.halves) << c.goal << " " << c.eaten;
    EXPECT_EQ(b.state, c.state) << c.goal << " " << c.eaten;
    EXPECT_EQ(mw::barText(b), c.text) << c.goal << " " << c.eaten;
  }
}

// Reads diet.mfl anew at each call, so the diary must be written first and the temporary folder
// must still exist. The goals are the defaults, whatever a goals file may say.
mw::GoalData fixtureData() {
  mw::DataSet dataSet("diet");
  TempFolder::write("diet.gol", "");  // not read here
  return mw::GoalData{mw::defaultGoals(), mw::readDiary(dataSet.meals())};
}

// The date's two lines must be added up: 750 and 750 calories, 2000 and 600 mg of sodium, 30 and 0
// g of fiber.
TEST(GoalProgress, ADateShowsGoalEatenLeftOrOverAndColouredBars) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  writeFixtureDiary();
  mw::HeadlessConsole con;
  mw::DrawGoalProgress(con.screen(), dataSet, fixtureData(), "11/05/26");
  EXPECT_NE(con.rowText(4).find("Thursday 11/05/26: 2 meal lines"), std::string::npos) << con.rowText(4);
  struct Case {
    int nutrient;
    std::string kind, goal, eaten, left, barText;
    int colour;  // of the bar
  };
  // The last column is the text colour: 15 white, 12 light red, 10 light green. Sodium and fiber
  // are both over their goals, but only sodium is red, since passing a least is what the goal asks
  // for.
  const Case cases[] = {
      {mw::Calories, "target  ", " 2,000", " 1,500", "   500 left", bar(15, false), 15},
      {mw::Sodium, "at most ", " 2,300", " 2,600", "   300 over", bar(22, true), 12},
      {mw::Fiber, "at least", "    28", "    30", "     2 over", bar(21, false), 10},
      {mw::Protein, "at least", "    50", "     0", "    50 left", bar(0, false), 15},
  };
  for (const Case& c : cases) {
    // The nutrient constants serve as row offsets, so the rows stand in the order of the
    // constants.
    const int row = mw::ProgressFirstRow + c.nutrient;
    EXPECT_EQ(con.text(row, 20, 8), c.kind) << row;
    EXPECT_EQ(con.text(row, mw::ProgressGoalColumn, 6), c.goal) << row;
    EXPECT_EQ(con.text(row, mw::ProgressEatenColumn, 6), c.eaten) << row;
    EXPECT_EQ(con.text(row, mw::ProgressLeftColumn, 11), c.left) << row;
    EXPECT_EQ(con.text(row, mw::ProgressBarColumn, mw::BarCells), c.barText) << row;
    EXPECT_EQ(con.screen().cell(row, mw::ProgressBarColumn).fg(), c.colour) << row;
    EXPECT_EQ(con.screen().cell(row, mw::ProgressBarColumn).bg(), 1) << row;
  }
  // Over a most: the figure is red too; a least reached is green.
  EXPECT_EQ(con.screen().cell(mw::ProgressFirstRow + mw::Sodium, mw::ProgressLeftColumn + 3).fg(), 12);
  // The offsets must hit a digit of the right-aligned figure: in "   300 over" the first digit is
  // 3 places in, in "     2 over" it is 5.
  EXPECT_EQ(con.screen().cell(mw::ProgressFirstRow + mw::Fiber, mw::ProgressLeftColumn + 5).fg(), 10);
  // Sugars have no goal: what was eaten, and no bar.
  const int sugars = mw::ProgressFirstRow + mw::Sugars;
  EXPECT_EQ(con.text(sugars, 20, 7), "no goal");
  EXPECT_EQ(con.text(sugars, mw::ProgressEatenColumn, 6), "     0");
  // Without a goal even the light shade is missing, so the row cannot be taken for a goal with
  // nothing eaten.
  EXPECT_EQ(con.text(sugars, mw::ProgressBarColumn, mw::BarCells), std::string(mw::BarCells, ' '));
}

// Without colour the state of each bar is a mark before it, and the legend
// names the marks; either way the legend ends inside the screen.
TEST(GoalProgress, WithoutColourMarksTellPassedAndReachedAndTheLegendFits) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  writeFixtureDiary();
  const mw::GoalData data = fixtureData();
  struct Case {
    int nutrient;
    std::string mark;
  };
  // FB is the check mark of code page 437. Calories at 1,500 of 2,000 are below the tenth allowed
  // to a target, so they get no mark, just like a least not yet reached.
  const Case cases[] = {{mw::Calories, " "}, {mw::Sodium, "!"}, {mw::Fiber, "\xFB"}, {mw::Protein, " "}};
  for (bool colour : {true, false}) {
    mw::HeadlessConsole con;
    mw::DrawGoalProgress(con.screen(), dataSet, data, "11/05/26", colour);
    for (const Case& c : cases)
      EXPECT_EQ(con.text(mw::ProgressFirstRow + c.nutrient, mw::ProgressMarkColumn, 1), colour ? " " : c.mark)
          << c.nutrient << (colour ? " in colour" : " without colour");
    const std::string legend = con.rowText(22);
    const std::string says = colour ? "Red: a most passed  Green: a least reached, a target met"
                                    : "! a most passed  \xFB a least reached, a target met";
    EXPECT_NE(legend.find(says), std::string::npos) << legend;
    // In colour "Red" must stand just where the legend begins; without colour both sides are npos,
    // so the word must not appear at all.
    EXPECT_EQ(legend.find("Red"), colour ? legend.find(says) : std::string::npos) << legend;
    // A legend cut off at the edge would fill the last column, so a blank there shows that it
    // ended in time.
    EXPECT_EQ(legend.back(), ' ') << "the legend reaches the screen's edge: " << legend;
  }
}

// Each key is followed by a wait, and the pictures taken at those waits give the dates in the
// order they were shown.
TEST(GoalProgress, EnterTakesTheLatestDateAndTheArrowsStepOverDatesWithoutLines) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  writeFixtureDiary();
  RecordingConsole con;
  con.press(key::Enter);                                                    // 11/22/26, the latest
  con.press(key::Up).press(key::Up).press(key::PgUp);                       // 11/16, 11/15, 11/14
  con.press(key::Down).press(key::PgDn).press(key::PgDn).press(key::Down);  // 11/15, 11/16, 11/22, 11/22
  // The six digits are typed without slashes or Enter. A date without lines can be opened this way
  // although the arrows pass over it, and Up from there goes to the nearest earlier date with
  // lines, 11/03.
  con.press(key::F1).type("110426");                                        // a date without lines
  con.press(key::Up).press(key::Esc);
  mw::GoalProgressScreen(con, dataSet);
  EXPECT_EQ(con.keysLeft(), 0u);
  std::vector<std::string> dates;  // the screens waited on, prompts left out
  // The prompt is drawn over the screen and leaves the title in place, so row 12 is what tells the
  // two apart. The text taken from row 4 starts after its leading blank and ends before the first
  // double blank.
  for (const auto& p : con.pictures)
    if (p[2].find("D A Y   A N D   G O A L S") != std::string::npos && p[12].find("Enter date") == std::string::npos)
      dates.push_back(p[4].substr(1, p[4].find("  ") - 1));
  // 11/22/26 comes twice in a row because Down on the last date stays there.
  const std::vector<std::string> expected{
      "Sunday 11/22/26: 2 meal lines",   "Monday 11/16/26: 2 meal lines", "Sunday 11/15/26: 2 meal lines",
      "Saturday 11/14/26: 2 meal lines", "Sunday 11/15/26: 2 meal lines", "Monday 11/16/26: 2 meal lines",
      "Sunday 11/22/26: 2 meal lines",   "Sunday 11/22/26: 2 meal lines", "Wednesday 11/04/26: no meal lines",
      "Tuesday 11/03/26: 2 meal lines",
  };
  EXPECT_EQ(dates, expected);
  // The prompt says what Enter takes, in meal entry's place and words.
  const int prompt = con.find(12, "Enter date as MM/DD/YY");
  ASSERT_GE(prompt, 0);
  // find searches from the last picture back, so this is the prompt that F1 opened, not the one at
  // the start.
  EXPECT_NE(con.pictures[prompt][16].find("Enter for 11/22/26, or ESC to exit."), std::string::npos);
  EXPECT_FALSE(mw::fileExists("date.tmp")) << "nothing written";
}

TEST(GoalProgress, EscAtTheDateGoesBackAndAnEmptyDiaryIsSaid) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  writeFixtureDiary();
  RecordingConsole con;
  con.press(key::Esc);
  mw::GoalProgressScreen(con, dataSet);
  EXPECT_EQ(con.keysLeft(), 0u);

  // An empty diary gives a notice in place of the date prompt, and one key of any kind answers it.
  TempFolder::write("diet.mfl", "");
  RecordingConsole empty;
  empty.type("x");
  mw::GoalProgressScreen(empty, dataSet);
  EXPECT_GE(empty.find(10, "No Meal Data has been entered."), 0);
}

// A diary whose every line has a date that is no calendar day is not said to
// be empty: both screens say how many lines were left out, and why.
TEST(GoalProgress, ADiaryWithoutACalendarDateIsNotCalledEmpty) {
  TempFolder tmp;
  writeFixtureDiary();
  // The fixture's diary is replaced by a month of 00, a month of 13 and letters, so no line is
  // left that could be shown under a date.
  TempFolder::write("diet.mfl", goalLine("00/05/26", 100).bytes() + goalLine("13/01/26", 50).bytes() +
                                    goalLine("ab/cd/ef", 5).bytes());
  for (int screen = 0; screen < 2; ++screen) {
    RecordingConsole con;
    con.type("x");
    mw::DataSet dataSet("diet");
    if (screen == 0)
      mw::GoalProgressScreen(con, dataSet);
    else
      mw::TrendScreen(con, dataSet);
    EXPECT_EQ(con.keysLeft(), 0u);
    // find gives -1 when no picture holds the text, so less than 0 means that it was never shown.
    EXPECT_LT(con.find(10, "No Meal Data has been entered."), 0) << screen;
    EXPECT_GE(con.find(10, "No meal line has a calendar date."), 0) << screen;
    EXPECT_GE(con.find(11, "The 3 meal lines have dates that are no"), 0) << screen;
  }
}

TEST(GoalProgress, ADamagedGoalsFileIsNamedAndTheDefaultsOffered) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  writeFixtureDiary();
  TempFolder::write("diet.gol", "calories target lots\r\n");
  RecordingConsole no;
  // The x is no answer and must leave the question standing; the N after it ends the screen. Both
  // have been read if no key is left.
  no.type("xN");
  mw::GoalProgressScreen(no, dataSet);
  EXPECT_EQ(no.keysLeft(), 0u) << "N goes back to the menu";
  EXPECT_GE(no.find(10, "The goals file diet.gol is damaged:"), 0);
  EXPECT_GE(no.find(11, "line 1: the amount of calories must be a"), 0);

  RecordingConsole yes;
  // A small y is accepted too, and the screen goes on to the date prompt as usual, where Enter
  // takes the latest date.
  yes.type("y").press(key::Enter).press(key::Esc);
  mw::GoalProgressScreen(yes, dataSet);
  EXPECT_EQ(yes.keysLeft(), 0u);
  const int shown = yes.find(4, "Sunday 11/22/26");
  ASSERT_GE(shown, 0);
  // The strings in a picture count from 0 and the column constants from 1, hence the - 1.
  EXPECT_EQ(yes.pictures[shown][mw::ProgressFirstRow].substr(mw::ProgressGoalColumn - 1, 6), " 2,000");
  EXPECT_EQ(TempFolder::read("diet.gol"), "calories target lots\r\n") << "the file is left as it was";
}

}  // namespace

namespace {

TEST(GoalProgress, LinesWithoutACalendarDateAreLeftOutAndSaidSo) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  writeFixtureDiary();
  std::string bytes = TempFolder::read("diet.mfl");
  // A month of 13 and an empty date, each with 500 calories. If either were counted for 11/22/26,
  // the 2,600 below would be higher.
  bytes += goaltest::goalLine("13/01/26", 500).bytes() + goaltest::goalLine("  /  /  ", 500).bytes();
  TempFolder::write("diet.mfl", bytes);
  const mw::GoalData data{mw::defaultGoals(), mw::readDiary(dataSet.meals())};
  mw::HeadlessConsole con;
  mw::DrawGoalProgress(con.screen(), dataSet, data, "11/22/26");
  EXPECT_EQ(con.text(23, 1, 60), " 2 meal lines have no calendar date and are left out.       ");
  EXPECT_EQ(con.text(mw::ProgressFirstRow, mw::ProgressEatenColumn, 6), " 2,600");

  TempFolder::write("diet.mfl", goaltest::goalLine("11/22/26", 5).bytes());
  // The same console is drawn on again, now from a diary with nothing left out, so row 23 must be
  // cleared of the earlier message.
  mw::DrawGoalProgress(con.screen(), dataSet, mw::GoalData{mw::defaultGoals(), mw::readDiary(dataSet.meals())},
                       "11/22/26");
  EXPECT_EQ(con.rowText(23), std::string(80, ' '));
}

}  // namespace

namespace {

TEST(GoalProgress, TheTodayKeyOpensTheClocksDay) {
  mw::DataSet dataSet("diet");
  TempFolder tmp;
  writeFixtureDiary();
  // The clock stands still at a date that is not the latest of the diary, so the T key cannot be
  // confused with Enter, which would open 11/22/26. It is declared before the UseClock that refers
  // to it and so outlives it.
  mw::FixedClock fixed({2026, 11, 15});
  mw::UseClock use(fixed);
  RecordingConsole con;
  con.type("t").press(key::Esc);
  mw::GoalProgressScreen(con, dataSet);
  EXPECT_EQ(con.keysLeft(), 0u);
  const int prompt = con.find(12, "Enter date as MM/DD/YY");
  ASSERT_GE(prompt, 0);
  EXPECT_NE(con.pictures[prompt][17].find("T for today, 11/15/26"), std::string::npos);
  EXPECT_GE(con.find(4, "Sunday 11/15/26: 2 meal lines"), 0);
}

TEST(GoalProgress, TheDatesNoteStandsOnRow24) {
  mw::DataSet dataSet("diet");
  TempFolder tf;
  writeFixtureDiary();
  mw::writeNotes("diet", {{"11/05/26", "ate out"}});
  mw::HeadlessConsole con;
  mw::DrawGoalProgress(con.screen(), dataSet, fixtureData(), "11/05/26");
  EXPECT_EQ(con.rowText(24).substr(0, 14), " Note: ate out");
  // Drawing a date without a note on the same console must wipe the note of the date before.
  mw::DrawGoalProgress(con.screen(), dataSet, fixtureData(), "11/06/26");
  EXPECT_EQ(con.rowText(24), std::string(80, ' '));
}

}  // namespace
