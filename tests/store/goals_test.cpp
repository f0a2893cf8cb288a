/*
 * Pins down the text form of the daily goals and the way diet.gol is read and replaced. Goals
 * become text through goalsText and come back through parseGoals, which returns them together with
 * a problem text; readGoals and writeGoals do the same with the file, so only their tests need a
 * temporary folder. An amount is optional: an empty one means no goal and is written as none. For
 * the damaged texts tried here a single bad line is enough to get the defaults back, not a partly
 * read set.
 */
#include "store/goals.h"

#include <gtest/gtest.h>

#include "store/files.h"
#include "support/temp_folder.h"

namespace {

using mw::Goals;
using mwtest::TempFolder;

TEST(Goals, DefaultsAreTheLabelDailyValuesWithTheirKinds) {
  const Goals g = mw::defaultGoals();
  struct Case {
    int nutrient;
    mw::GoalKind kind;
    std::optional<double> amount;
  };
  const Case cases[] = {
      {mw::Calories, mw::GoalKind::Target, 2000}, {mw::SatFat, mw::GoalKind::Most, 20},
      {mw::Cholesterol, mw::GoalKind::Most, 300}, {mw::Sodium, mw::GoalKind::Most, 2300},
      {mw::Fiber, mw::GoalKind::Least, 28},       {mw::Sugars, mw::GoalKind::Most, std::nullopt},
      {mw::Protein, mw::GoalKind::Least, 50},     {mw::Carbohydrates, mw::GoalKind::Target, 275},
      {mw::VitaminA, mw::GoalKind::Least, 100},   {mw::VitaminC, mw::GoalKind::Least, 100},
      {mw::Calcium, mw::GoalKind::Least, 100},    {mw::Iron, mw::GoalKind::Least, 100},
      {mw::Thiamin, mw::GoalKind::Least, 100},    {mw::Niacin, mw::GoalKind::Least, 100},
  };
  // The kind depends on the nutrient alone and is asked of goalKind, while the amount comes from
  // the goals value. Sugars has a kind but no default amount, so it must compare equal to an empty
  // optional, not to 0.
  for (const Case& c : cases) {
    EXPECT_EQ(mw::goalKind(c.nutrient), c.kind) << c.nutrient;
    EXPECT_EQ(g.amount[c.nutrient], c.amount) << c.nutrient;
  }
}

TEST(Goals, TheFileReadsBackAsWrittenAndCanBeRead) {
  Goals g = mw::defaultGoals();
  g.amount[mw::Calories] = 1800;
  g.amount[mw::Sugars] = 25;
  // An empty amount must survive the round trip: the line stays, with none in place of the number
  // and the unit still after it.
  g.amount[mw::Sodium] = std::nullopt;
  g.amount[mw::Thiamin] = 0.5;
  const std::string text = mw::goalsText(g);
  EXPECT_NE(text.find("calories       target      1800 kcal\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("sodium         most        none mg\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("thiamin        least        0.5 %\r\n"), std::string::npos) << text;
  const mw::GoalsRead back = mw::parseGoals(text);
  EXPECT_FALSE(back.damaged()) << back.problem;
  EXPECT_EQ(back.goals, g);
}

TEST(Goals, AHandEditedFileIsReadWithCommentsBlanksAMarkAndLineEndsOfEitherKind) {
  // The text starts with the three bytes of a UTF-8 byte order mark, which must not become part of
  // the first line's words. The comment here starts with #, and another test uses a semicolon, so
  // both signs have to be accepted.
  std::string text = "\xEF\xBB\xBF# my plan\n\n";
  // Every line as a person might type it: tabs, no unit, no amount.
  text +=
      "calories\ttarget 2100\n"
      "saturated-fat most 18 g\r\n"
      "cholesterol most\n"
      "sodium most 1500\n"
      "fiber least 30 g\n"
      "sugars most none\n"
      "protein least 60\n"
      "carbohydrates target 250\n"
      "vitamin-a least 100 %\n"
      "vitamin-c least 100\n"
      "calcium least 100\n"
      "iron least 90\n"
      "thiamin least 100\n"
      "niacin least 100";
  // The last line has no line end and must still count, or niacin would be reported as having no
  // line. Cholesterol has a kind and no amount, which reads the same as none and is not damage.
  const mw::GoalsRead r = mw::parseGoals(text);
  ASSERT_FALSE(r.damaged()) << r.problem;
  EXPECT_EQ(r.goals.amount[mw::Calories], 2100);
  EXPECT_EQ(r.goals.amount[mw::Cholesterol], std::nullopt);
  EXPECT_EQ(r.goals.amount[mw::Sodium], 1500);
  EXPECT_EQ(r.goals.amount[mw::Iron], 90);
  EXPECT_EQ(r.goals.amount[mw::Niacin], 100);
}

TEST(Goals, ADamagedFileIsNamedByItsLineAndGivesTheDefaults) {
  const std::string good = mw::goalsText(mw::defaultGoals());  // comments on lines 1 to 3
  // Copies the good text with one line exchanged, counting from 1. The step of 2 skips the line
  // end, so each line of the good text must end in \r\n: without one, find gives npos, adding 2
  // wraps round to 1, and the loop starts over.
  auto withLine = [&](int line, const std::string& replacement) {
    std::string t;
    std::size_t pos = 0;
    for (int l = 1; pos < good.size(); ++l) {
      const std::size_t end = good.find("\r\n", pos);
      t += (l == line ? replacement : good.substr(pos, end - pos)) + "\r\n";
      pos = end + 2;
    }
    return t;
  };
  struct Case {
    std::string text;
    std::string problem;
  };
  const Case cases[] = {
      {withLine(4, "calories target 0"),
       "line 4: the amount of calories must be a number above 0 and at most 99999, or none."},
      {withLine(4, "calories target 100000"),
       "line 4: the amount of calories must be a number above 0 and at most 99999, or none."},
      // Too many digits even to convert (found by the fuzzer): named, not error 6.
      {withLine(4, "calories target " + std::string(400, '8')),
       "line 4: the amount of calories must be a number above 0 and at most 99999, or none."},
      {withLine(4, "calories target 00000000000000000000000000000000000000000000000000099999.5"),
       "line 4: the amount of calories must be a number above 0 and at most 99999, or none."},
      {withLine(4, "calories target 2,000"),
       "line 4: the amount of calories must be a number above 0 and at most 99999, or none."},
      {withLine(4, "calories target -5"),
       "line 4: the amount of calories must be a number above 0 and at most 99999, or none."},
      {withLine(5, "saturated-fat least 20 g"), "line 5: saturated-fat takes a most, not \"least\"."},
      {withLine(5, "saturated-fat"), "line 5: saturated-fat needs its kind, most."},
      {withLine(6, "cholesterol most 300 g"), "line 6: cholesterol is in mg, not \"g\"."},
      {withLine(6, "cholesterol most 300 mg a day"), "line 6: more words than name, kind, amount and unit."},
      {withLine(7, "salt most 6 g"), "line 7: \"salt\" is not a nutrient of the goals."},
      {withLine(7, "calories target 1800"), "line 7: calories is given twice."},
      {withLine(17, "; niacin gone"), "niacin has no line."},
      {"", "calories has no line."},
      {std::string("\x01\x02garbage\n", 10), "line 1: \"\x01\x02garbage\" is not a nutrient of the goals."},
  };
  for (const Case& c : cases) {
    const mw::GoalsRead r = mw::parseGoals(c.text);
    EXPECT_EQ(r.problem, c.problem) << c.text;
    // The lines before the bad one were good, but nothing of them may show in the result.
    EXPECT_EQ(r.goals, mw::defaultGoals());
  }
}

TEST(Goals, AMissingFileGivesTheDefaultsAndWritesNothing) {
  TempFolder tmp;
  // Reading must not create the file, and a missing file is told apart from a damaged one: found
  // is false, but there is no problem.
  const mw::GoalsRead r = mw::readGoals("diet");
  EXPECT_FALSE(r.found);
  EXPECT_FALSE(r.damaged());
  EXPECT_EQ(r.goals, mw::defaultGoals());
  EXPECT_FALSE(mw::fileExists("diet.gol"));
}

TEST(Goals, WritingReplacesTheWholeFile) {
  TempFolder tmp;
  // If the new text were written over the start of the old one without cutting it, a tail of x
  // bytes would remain and the comparison below would fail.
  TempFolder::write("diet.gol", std::string(5000, 'x'));  // longer than the new text
  Goals g = mw::defaultGoals();
  g.amount[mw::Protein] = 75;
  mw::writeGoals("diet", g);
  EXPECT_EQ(TempFolder::read("diet.gol"), mw::goalsText(g));
  const mw::GoalsRead r = mw::readGoals("diet");
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.goals, g);
}

TEST(Goals, AmountsTakeOnlyPlainNumbersAboveZeroUpToTheMost) {
  struct Case {
    const char* text;
    std::optional<double> amount;
  };
  const Case cases[] = {{"2000", 2000},
                        {"0.5", 0.5},
                        {".5", 0.5},
                        {"99999", 99999},
                        {"99999.5", std::nullopt},
                        {"0", std::nullopt},
                        {"", std::nullopt},
                        {"1e3", std::nullopt},
                        {"1 000", std::nullopt},
                        {"-1", std::nullopt},
                        {"1.2.3", std::nullopt}};
  // The upper limit itself is allowed and half above it is not. Text that is no plain number gives
  // an empty amount instead of an error, and so do exponents, inner blanks and signs.
  for (const Case& c : cases) EXPECT_EQ(mw::goalAmountFrom(c.text), c.amount) << c.text;
  EXPECT_EQ(mw::goalAmountText(0.5), "0.5");
  EXPECT_EQ(mw::goalAmountText(2300), "2300");
}

}  // namespace

namespace {

// The weight goal: its own line, a target as the weight log's weights are;
// a file written before it had one reads as no weight goal.
TEST(Goals, TheWeightGoalIsAnOptionalLineOfItsOwn) {
  mw::Goals g = mw::defaultGoals();
  g.weight = 72.5;
  const std::string text = mw::goalsText(g);
  EXPECT_NE(text.find("weight         target      72.5\r\n"), std::string::npos) << text;
  EXPECT_EQ(mw::parseGoals(text).goals, g);
  EXPECT_FALSE(mw::parseGoals(text).damaged());
  std::string old = mw::goalsText(mw::defaultGoals());
  // Cuts the text off where the weight goal's comment starts, which leaves the nutrient lines
  // alone. The cases below add their own weight line to this text, so the weight is the only thing
  // that can be wrong in them.
  old = old.substr(0, old.find("; The weight goal"));
  const mw::GoalsRead before = mw::parseGoals(old);
  EXPECT_FALSE(before.damaged()) << before.problem;
  EXPECT_FALSE(before.goals.weight);
  struct Case {
    std::string line, problem;
  };
  // 1500.1 has an allowed single decimal and fails only by being above 1500, while 72.25 is in
  // range and fails by its second decimal. Unlike a nutrient, the weight takes no unit, so kg is
  // one word too many. A line with none still counts as given, which makes the next one a repeat.
  for (const Case& c : {Case{"weight most 70", "weight takes a target."},
                        Case{"weight target 72.25",
                             "the weight must be a number above 0 and at most 1500, with up to one decimal, or none."},
                        Case{"weight target 1500.1",
                             "the weight must be a number above 0 and at most 1500, with up to one decimal, or none."},
                        Case{"weight target 70 kg", "more words than name, kind and amount for the weight."},
                        Case{"weight target none\r\nweight target 70", "weight is given twice."}}) {
    const mw::GoalsRead r = mw::parseGoals(old + c.line + "\r\n");
    // Looks for the message inside the problem text, so what stands before it, such as a line
    // number, is not checked here.
    EXPECT_NE(r.problem.find(c.problem), std::string::npos) << c.line << ": " << r.problem;
    EXPECT_FALSE(r.goals.weight);
  }
}

}  // namespace
