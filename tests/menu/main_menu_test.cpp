/*
 * Runs the main menu on a headless console with scripted keys and checks which program a choice
 * starts, what it leaves in chk.s and what the screen shows. A run ends in one of three ways: a
 * start throws Started out of the menu, Esc makes RunMainMenu return, and a script that runs out
 * throws ScriptExhausted, which leaves the last screen in place to be examined. Keys and files
 * must therefore be set up before the run. The temporary folders keep chk.s and the data files of
 * one case away from the next.
 */
#include "menu/main_menu.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "base/error.h"
#include "store/records.h"
#include "support/temp_folder.h"
#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace {

namespace key = mw::key;
using mwtest::TempFolder;

// The program start of the tests: ends the menu as a real start would.
struct Started {
  std::string program;
};

// One menu run with its surroundings: the scripted console, the programs that count as built, an
// error number for starts that should fail, and the starts tried so far. Tests adjust these
// members before calling run(), whose callbacks read them through this.
struct Menu {
  mw::HeadlessConsole con;
  std::set<std::string> built{"mwcore", "mwinfo", "mwmore", "mwstart"};
  int startError = 0;
  std::vector<std::string> attempts;

  // Runs the menu; the name of the program it started, or "" when it ended by Esc.
  std::string run() {
    mw::SuitePrograms programs{[this](const std::string& p) { return built.count(p) > 0; },
                              [this](mw::Console&, const std::string& p) {
                                // Noted before anything is thrown, so a failed start is listed as
                                // well as a successful one.
                                attempts.push_back(p);
                                // A startError other than 0 makes the start fail with that error,
                                // and Started is then never thrown.
                                if (startError) mw::raise(startError);
                                throw Started{p};
                              }};
    try {
      // Only Started is caught here. ScriptExhausted passes through to the test, which expects it
      // when the menu is still waiting for a key.
      mw::RunMainMenu(con, mw::MainMenuChoices(), programs);
    } catch (const Started& s) {
      return s.program;
    }
    return "";
  }
};

bool rowHas(const mw::HeadlessConsole& con, int row, const std::string& text) {
  return con.rowText(row).find(text) != std::string::npos;
}

// Up `n` times, after End when `fromEnd`, then Enter.
std::vector<std::string> ups(int fromEnd, int n) {
  std::vector<std::string> keys;
  if (fromEnd) keys.push_back(key::End);
  for (int i = 0; i < n; ++i) keys.push_back(key::Up);
  keys.push_back(key::Enter);
  return keys;
}

TEST(MainMenu, ChoicesStartTheirProgramsWithTheRightSelector) {
  // The number of Ups follows the size of the menu, so the cases hold when choices are added at
  // the end. With 15 choices, 11 Ups from the first wrap to the fifteenth and climb to the fifth,
  // "Change data set". The same 11 after End reach the fourth.
  const int choices = static_cast<int>(mw::MainMenuChoices().size());
  struct Case {
    std::vector<std::string> keys;
    std::string program;
    std::string chk;  // "" when chk.s is not written
  };
  // Several choices start mwcore, and only the selector in chk.s, 22 to 25, tells them apart. The
  // other programs get no chk.s.
  for (const Case& c :
       {Case{{"1"}, "mwcore", "1,22\r\n"}, Case{{key::Enter}, "mwcore", "1,22\r\n"}, Case{{"2"}, "mwcore", "1,23\r\n"},
        Case{{key::Down, key::Enter}, "mwcore", "1,23\r\n"}, Case{{"3"}, "mwinfo", ""}, Case{{"4"}, "mwmore", ""},
        Case{{key::Down, key::Down, key::Down, key::Down, key::Enter}, "mwstart", ""},
        // The food-bank and goal choices, the copy of a date's meals and the
        // rest follow "Change data set", counted back from the last choice.
        Case{ups(0, choices - 4), "mwstart", ""}, Case{ups(1, choices - 4), "mwmore", ""},
        Case{{"d"}, "mwcore", "1,24\r\n"}, Case{{"E"}, "mwcore", "1,25\r\n"},
        Case{{key::Down, key::Home, key::Enter}, "mwcore", "1,22\r\n"}}) {
    TempFolder tmp;
    Menu m;
    for (const auto& k : c.keys) m.con.press(k);
    EXPECT_EQ(m.run(), c.program);
    EXPECT_EQ(TempFolder::read("chk.s"), c.chk) << c.program;
  }
}

TEST(MainMenu, ShowsTheChoicesInTheSuitesLook) {
  TempFolder tmp;
  TempFolder::write("master.dat", "\"diet\"\r\n");
  Menu m;
  // Down puts the bar on the second choice, so both colours can be checked: the first choice
  // plain, the second highlighted.
  m.con.press(key::Down);
  EXPECT_THROW(m.run(), mw::ScriptExhausted);
  // Screen rows count from 1, so 0 means the text was not found.
  int mealEntry = 0, mealReview = 0;
  for (int r = 1; r <= 25; ++r) {
    if (rowHas(m.con, r, "1   Meal entry")) mealEntry = r;
    if (rowHas(m.con, r, "2   Meal review")) mealReview = r;
  }
  ASSERT_GT(mealEntry, 0);
  ASSERT_EQ(mealReview, mealEntry + 1);
  for (const char* label : {"3   Information", "4   More programs", "5   Change data set", "Data set: diet"}) {
    bool found = false;
    for (int r = 1; r <= 25; ++r) found = found || rowHas(m.con, r, label);
    EXPECT_TRUE(found) << label;
  }
  // find() counts from 0 and screen columns from 1, hence the + 1.
  const int col = static_cast<int>(m.con.rowText(mealEntry).find("Meal entry")) + 1;
  // The high hex digit of an attribute is the background and the low one the foreground, so the
  // bar's 0x71 is the plain 0x17 with its colours swapped.
  EXPECT_EQ(m.con.screen().cell(mealEntry, col).attr, 0x17) << "plain choice in 7 on 1";
  EXPECT_EQ(m.con.screen().cell(mealReview, col).attr, 0x71) << "cursor bar in 1 on 7";
  EXPECT_EQ(m.con.screen().cell(1, 1).attr, 0x17);
  EXPECT_TRUE(rowHas(m.con, 25, "Esc"));
}

TEST(MainMenu, ProgramNotBuiltSaysSoAndTheMenuGoesOn) {
  TempFolder tmp;
  Menu m;
  m.built.erase("mwmore");
  m.con.type("4");
  EXPECT_THROW(m.run(), mw::ScriptExhausted);
  bool said = false;
  for (int r = 1; r <= 25; ++r) said = said || rowHas(m.con, r, "mwmore is not built yet");
  EXPECT_TRUE(said);
  // The menu has to ask whether the program is built before it tries to start it.
  EXPECT_TRUE(m.attempts.empty());

  Menu again;
  again.built.erase("mwmore");
  // The message must not swallow the next key. If it took the Down, Enter would choose the fourth
  // program again and nothing would start.
  again.con.type("4").press(key::Down).press(key::Enter);
  EXPECT_EQ(again.run(), "mwstart") << "Down from the fourth choice reaches the fifth";
}

TEST(MainMenu, FailedStartShowsTheErrorScreenThenTheMenuAgain) {
  TempFolder tmp;
  Menu m;
  m.startError = 75;
  m.con.type("3");
  EXPECT_THROW(m.run(), mw::ScriptExhausted);
  // One entry means that the failed start was not tried again.
  EXPECT_EQ(m.attempts, std::vector<std::string>{"mwinfo"});
  // The error screen is held by a single pause and not by a key, so the menu returns although the
  // script is used up.
  EXPECT_EQ(m.con.pauses(), std::vector<double>{2});
  bool menuBack = false, errorLeft = false;
  for (int r = 1; r <= 25; ++r) {
    menuBack = menuBack || rowHas(m.con, r, "3   Information");
    errorLeft = errorLeft || rowHas(m.con, r, "An ERROR");
  }
  EXPECT_TRUE(menuBack);
  EXPECT_FALSE(errorLeft);
}

TEST(MainMenu, EscLeavesWithoutStartingAnything) {
  TempFolder tmp;
  Menu m;
  // Left, 0 and x choose nothing. The 1 behind Esc must stay unread, which the count of one key
  // left confirms.
  m.con.press(key::Left).type("0x").press(key::Esc).type("1");
  EXPECT_EQ(m.run(), "");
  EXPECT_TRUE(m.attempts.empty());
  EXPECT_EQ(m.con.keysLeft(), 1u);
  EXPECT_FALSE(TempFolder::read("chk.s").size());
}

TEST(MainMenu, ChoicesAfterTheNinthTakeLettersAndTheHintSaysSo) {
  TempFolder tmp;
  Menu m;
  m.con.press(key::Down);
  EXPECT_THROW(m.run(), mw::ScriptExhausted);
  int row = 0;
  for (int r = 1; r <= 25; ++r)
    if (rowHas(m.con, r, "9   Export diary to CSV")) row = r;
  ASSERT_GT(row, 0);
  EXPECT_TRUE(rowHas(m.con, row + 1, "A   Daily goals"));
  EXPECT_TRUE(rowHas(m.con, row + 2, "B   A date against the goals"));
  EXPECT_TRUE(rowHas(m.con, row + 3, "C   Trends"));
  EXPECT_TRUE(rowHas(m.con, row + 4, "D   Copy a date's meals"));
  EXPECT_TRUE(rowHas(m.con, row + 5, "E   Find a food in the diary"));
  // Nine choices have digits, so the tenth is A: with 15 choices the last letter is 'A' + 5, which
  // is F.
  const char last = static_cast<char>('A' + mw::MainMenuChoices().size() - 10);
  EXPECT_TRUE(rowHas(m.con, 25, std::string("1-9,A-") + last + " choose")) << m.con.rowText(25);
}

TEST(MainMenu, ALetterStartsItsChoiceInEitherCase) {
  struct Case {
    std::string key;
    int row;
    std::string text;
  };
  // These choices run inside the menu, so they are recognised by a text on their own screen while
  // no program start is attempted.
  for (const Case& c : {Case{"a", 6, "D A I L Y   G O A L S"}, Case{"A", 6, "D A I L Y   G O A L S"},
                        Case{"b", 12, "Enter date as MM/DD/YY"}, Case{"C", 2, "T R E N D S"}}) {
    TempFolder tmp;
    TempFolder::write("master.dat", "\"diet\"\r\n");
    mw::MealRecord line;
    line.set(mw::MealRecord::MealDate, "12/01/26");
    TempFolder::write("diet.mfl", line.bytes());
    Menu m;
    m.con.type(c.key);
    // The choice's screen waits for a key that the script lacks, so its picture is still there for
    // the search below.
    EXPECT_THROW(m.run(), mw::ScriptExhausted);
    bool found = false;
    for (int r = 1; r <= 25; ++r) found = found || rowHas(m.con, r, c.text);
    EXPECT_TRUE(found) << c.key;
    EXPECT_TRUE(m.attempts.empty());
  }
  TempFolder tmp;
  Menu m;
  // The first letter past the end: with 15 choices, A to F are taken and this gives g. Both
  // letters must leave the menu waiting, so that Esc ends it.
  m.con.type(std::string(1, static_cast<char>('a' + mw::MainMenuChoices().size() - 9)) + "Z").press(key::Esc);
  EXPECT_EQ(m.run(), "") << "letters past the last choice do nothing";
}

}  // namespace

// Choices after the ninth are picked by letters in order, in either case,
// and the hint row names them.
TEST(MainMenu, ChoicesAfterTheNinthTakeLettersInOrder) {
  const auto choices = mw::MainMenuChoices();
  ASSERT_GT(choices.size(), 9u);
  // Looked up by its label, so the test does not depend on where the choice stands among the
  // letters.
  int copy = -1;
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i].label == "Copy a date's meals") copy = static_cast<int>(i);
  // Stops here if the label is missing (-1) or has a digit, since the letter worked out below
  // would then be meaningless.
  ASSERT_GE(copy, 9);
  // Index 9 is A, so index 12 would be D.
  const char letter = static_cast<char>('A' + (copy - 9));
  const char last = static_cast<char>('A' + (static_cast<int>(choices.size()) - 10));
  for (const std::string& typed : {std::string(1, letter), std::string(1, static_cast<char>(letter - 'A' + 'a'))}) {
    TempFolder tmp;
    Menu m;
    m.con.type(typed);
    EXPECT_EQ(m.run(), "mwcore") << typed;
    EXPECT_EQ(TempFolder::read("chk.s"), "1,24\r\n") << typed;
    bool shown = false;
    for (int r = 1; r <= 24; ++r) shown = shown || rowHas(m.con, r, std::string(1, letter) + "   Copy a date's meals");
    EXPECT_TRUE(shown);
  }
  {
    TempFolder tmp;
    Menu m;
    EXPECT_THROW(m.run(), mw::ScriptExhausted);
    // With exactly ten choices the range is the single letter A and is written without a dash.
    const std::string range = last == 'A' ? "1-9,A choose" : std::string("1-9,A-") + last + " choose";
    EXPECT_TRUE(rowHas(m.con, 25, range)) << m.con.rowText(25);
  }
  // A letter past the last choice, and a digit 0, pick nothing.
  TempFolder tmp;
  Menu m;
  m.con.type(std::string(1, static_cast<char>(last + 1))).type("0").press(key::Esc);
  EXPECT_EQ(m.run(), "");
  EXPECT_TRUE(m.attempts.empty());
}

// Row 25 is the menu's own: the program a choice starts finds it blank (its
// clear leaves row 25), a choice run in the menu shows its own hint or none,
// and the menu's comes back with the menu.
TEST(MainMenu, ItsHintRowGoesBeforeEveryChoice) {
  const auto choices = mw::MainMenuChoices();
  const std::string blank(80, ' ');
  for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
    // Index 0 gives the key 1, index 8 gives 9 and index 9 gives A.
    const std::string typed(1, static_cast<char>(i < 9 ? '1' + i : 'A' + (i - 9)));
    TempFolder tmp;
    TempFolder::write("master.dat", "\"diet\"\r\n");
    mw::MealRecord line;
    line.set(mw::MealRecord::MealDate, "12/01/26");
    TempFolder::write("diet.mfl", line.bytes());
    mw::HeadlessConsole con;
    std::string atStart;
    std::vector<std::string> hints;  // row 25 at each key the choice waits for
    mw::SuitePrograms programs{[](const std::string&) { return true; },
                              [&](mw::Console& c, const std::string& p) {
                                // Row 25 has to be read here, at the moment of the start, because
                                // the exception that follows ends the menu.
                                atStart = c.screen().rowText(25);
                                throw Started{p};
                              }};
    con.type(typed);
    try {
      mw::RunMainMenu(con, choices, programs);
    } catch (const Started&) {
    } catch (const mw::ScriptExhausted&) {
      // The choice is waiting for a key at this point, so row 25 holds whatever hint it shows
      // itself.
      hints.push_back(con.rowText(25));
    }
    const std::string label = choices[i].label;
    // A choice with a program name hands over to that program, and its row was captured in the
    // start callback. The checks further down are for choices that run inside the menu.
    if (!choices[i].program.empty()) {
      EXPECT_EQ(atStart, blank) << label << ": row 25 handed to " << choices[i].program;
      continue;
    }
    // Exactly one entry shows that the run ended by waiting for a key, not by returning or by
    // starting a program.
    ASSERT_EQ(hints.size(), 1u) << label;
    EXPECT_EQ(hints[0].find("leave Mealwise"), std::string::npos) << label << ": " << hints[0];
    EXPECT_TRUE(hints[0] == blank || hints[0].find("Esc") != std::string::npos) << label << ": " << hints[0];
    // Leaving the choice (Esc, or any key after a message) brings the menu's back.
    mw::HeadlessConsole again;
    // Esc leaves the choice, and the menu then finds no further key, so the screen left behind is
    // the menu's own.
    again.type(typed).press(key::Esc);
    try {
      mw::RunMainMenu(again, choices, programs);
    } catch (const mw::ScriptExhausted&) {
    }
    EXPECT_NE(again.rowText(25).find("Esc leave Mealwise"), std::string::npos) << label;
  }
}
