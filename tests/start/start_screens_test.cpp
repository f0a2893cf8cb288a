#include "start/start_screens.h"

#include "base/error.h"
#include "base/numbers.h"
#include "start/chooser.h"
#include "start/list_repair.h"
#include "start/title_screen.h"
#include "start_fixture.h"
#include "store/files.h"
#include "terminal/keys.h"

namespace {

using namespace starttest;
namespace key = mw::key;

class StartScreensTest : public StartTest {
 protected:
  // The whole program, recording which programs it starts.
  int runProgram() {
    return mw::RunStart(console, StarterFoods, [&](mw::Console&, const std::string& name) { started.push_back(name); });
  }
  static std::vector<std::string> names(int count) {
    std::vector<std::string> n;
    for (int i = 1; i <= count; ++i) n.push_back("d" + std::to_string(i));
    return n;
  }
  std::vector<std::string> started;
};

TEST_F(StartScreensTest, TitleScreenPaintsBlocksPanelsAndTitleBoxes) {
  mw::PaintTitleScreen(console);
  const mw::Screen& s = console.screen();
  struct Case {
    int row, col, ch, fg, bg;
  };
  const std::vector<Case> cells = {
      {1, 1, 219, 5, 7},
      {3, 11, 219, 5, 7},
      {4, 11, 219, 3, 7},
      {10, 30, 219, 3, 7},
      {10, 31, 219, 5, 7},
      {13, 31, 219, 4, 7},
      {21, 69, 219, 4, 7},
      {21, 70, 219, 5, 7},
      {22, 31, 219, 5, 7},
      {23, 79, 219, 5, 7},
      {23, 80, ' ', 7, 5},
      {24, 1, ' ', 7, 5},
      // "Mealwise!  v2.0" at row 5, column 14: padded by two blanks, its shadow
      // one row lower and one column further right, 19 wide.
      {5, 14, ' ', 1, 7},
      {5, 16, 'M', 1, 7},
      {5, 32, ' ', 1, 7},
      {6, 15, 220, 0, 0},
      {6, 33, 220, 0, 0},
      {6, 34, 219, 5, 7},
      {6, 14, 219, 3, 7},
      {20, 50, 'C', 1, 7},
      {21, 49, 220, 0, 0},
      {21, 65, 220, 0, 0},
      {21, 66, 219, 4, 7},
  };
  for (const auto& c : cells) {
    const mw::Cell& cell = s.cell(c.row, c.col);
    EXPECT_EQ(cell.ch, c.ch) << c.row << "," << c.col;
    EXPECT_EQ(cell.fg(), c.fg) << c.row << "," << c.col;
    EXPECT_EQ(cell.bg(), c.bg) << c.row << "," << c.col;
  }
  EXPECT_EQ(console.text(5, 14, 19), "  Mealwise!  v2.0  ");
  EXPECT_EQ(console.text(20, 48, 17), "  Choose A File  ");
}

TEST_F(StartScreensTest, TheTitleScreenLeavesRow25AsTheProgramBeforeLeftIt) {
  auto& page = console.screen().page(0);
  for (int c = 0; c < mw::Screen::Cols; ++c) page[24 * mw::Screen::Cols + c] = mw::Cell{'#', 0x4E};
  mw::PaintTitleScreen(console);
  EXPECT_EQ(console.rowText(25), std::string(80, '#'));
  EXPECT_EQ(console.screen().cell(25, 1).attr, 0x4E);
  EXPECT_EQ(console.screen().cell(24, 80).bg(), 5);
}

TEST_F(StartScreensTest, ChooserShowsCurrentNameLegendAndNumberedList) {
  given(names(8), "d3");
  mw::PaintTitleScreen(console);
  mw::DataSetList list = mw::ShowChooser(console, "d3");
  EXPECT_EQ(list.count(), 8);
  EXPECT_EQ(console.text(12, 5, 25), "File is now open for : d3");
  EXPECT_EQ(console.text(14, 5, 70), "<ENTER> for same    File # to open    <INS> to add    <DEL> to delete.");
  EXPECT_EQ(console.text(16, 5, 6), " 1. d1");
  EXPECT_EQ(console.text(21, 5, 6), " 6. d6");
  EXPECT_EQ(console.text(16, 20, 6), " 7. d7");
  EXPECT_EQ(console.text(17, 20, 6), " 8. d8");
  const mw::Screen& s = console.screen();
  // Rows 11 to 22 are cleared to 7 on 5: the lower panel and "Choose A File" are gone.
  EXPECT_EQ(s.cell(20, 50).ch, ' ');
  EXPECT_EQ(s.cell(13, 31).bg(), 5);
  EXPECT_EQ(s.cell(16, 7).fg(), 7);
  EXPECT_EQ(s.cell(10, 31).ch, 219);  // row 10 keeps the title
  EXPECT_EQ(s.cell(23, 1).ch, 219);
  EXPECT_EQ(console.text(9, 65, 4), "    ");
  EXPECT_EQ(s.cell(9, 65).bg(), 7);
  EXPECT_EQ(s.cell(9, 68).fg(), 1);
}

TEST_F(StartScreensTest, EnterOrEscKeepsTheCurrentDataSet) {
  for (const std::string& k : {key::Enter, key::Esc}) {
    given({"diet", "family"}, "family");
    mwtest::TempFolder::write("master.dat", "\"family\"");  // no line end: the rewrite adds it
    console.press(k);
    EXPECT_EQ(run(), mw::StartEnd::StartMenu);
    EXPECT_EQ(read("master.dat"), masterBytes("family"));
    EXPECT_EQ(console.text(12, 25, 21), "Please hold on...... ");
    EXPECT_EQ(console.text(14, 30, 30), ".......loading Main module.   ");
  }
  // The key was typed during the title pause, which it ended at once.
  EXPECT_EQ(console.pauses(), (std::vector<double>{2, 2}));
  EXPECT_EQ(console.clock(), 0);
}

TEST_F(StartScreensTest, OtherKeysDoNothingOnTheChooser) {
  // After each ignored key, 2 still chooses entry 2: had the key started a
  // new data set or a deletion, the 2 would have gone there instead.
  for (const std::string& k : {key::Up, key::Down, key::Left, key::F1, key::F5, key::PgDn, std::string("r"),
                               std::string("s"), std::string("x"), std::string(" "), key::Backspace}) {
    given({"diet", "family", "test"}, "diet");
    console.press(k).type("2");
    EXPECT_EQ(run(), mw::StartEnd::StartMenu) << mw::key::code(k);
    EXPECT_EQ(read("master.dat"), masterBytes("family")) << mw::key::code(k);
    EXPECT_EQ(console.keysLeft(), 0u);
  }
}

TEST_F(StartScreensTest, DigitsChooseAnEntryAndNumbersOffTheListAreIgnored) {
  struct Case {
    int count;
    std::vector<std::string> keys;
    std::string chosen;
  };
  const std::vector<Case> cases = {
      {9, {"7"}, "d7"},
      {12, {"7", key::Enter}, "d7"},
      {12, {"1", "2"}, "d12"},
      {12, {"1", "x"}, "d1"},
      {12, {"1", key::Down}, "d1"},
      {12, {"9", "9", "4", key::Enter}, "d4"},
      {12, {"0", key::Enter, key::Enter}, "d2"},
      {5, {"0", "6", "9", key::Enter}, "d2"},
  };
  for (const auto& c : cases) {
    given(names(c.count), "d2");
    for (const auto& k : c.keys) console.press(k);
    EXPECT_EQ(run(), mw::StartEnd::StartMenu);
    EXPECT_EQ(read("master.dat"), masterBytes(c.chosen)) << c.keys.front() << " with " << c.count;
    EXPECT_EQ(console.keysLeft(), 0u);
  }
  // A refused number leaves the field blank for the next key.
  given(names(5), "d2");
  console.type("6").press(key::Enter);
  run();
  EXPECT_EQ(console.pictures().back()[9].substr(64, 4), "    ");
}

TEST_F(StartScreensTest, FailuresShowTheErrorScreenAndStartTheMenu) {
  struct Case {
    const char* list;    // nullptr: no filedata.lst
    const char* master;  // nullptr: no master.dat
    int row;
    std::string line;
  };
  const std::vector<Case> cases = {
      {nullptr, "\"diet\"\r\n", 14, "    ..... FILE not found!"},
      {"1\r\n\"diet\"\r\n", nullptr, 14, "    ..... FILE not found!"},
  };
  for (const auto& c : cases) {
    mwtest::TempFolder fresh;
    RecordingConsole con;
    std::vector<std::string> programs;
    if (c.list) mwtest::TempFolder::write(mw::ListFile, c.list);
    if (c.master) mwtest::TempFolder::write("master.dat", c.master);
    EXPECT_EQ(mw::RunStart(con, StarterFoods, [&](mw::Console&, const std::string& p) { programs.push_back(p); }), 0);
    EXPECT_EQ(programs, std::vector<std::string>{"mwmenu"});
    EXPECT_EQ(con.text(12, 28, 26), "An ERROR has occurred.....");
    EXPECT_EQ(con.text(c.row, 28, static_cast<int>(c.line.size())), c.line);
    // The title and its pause come first, then the error's own pause.
    EXPECT_EQ(con.pauses(), (std::vector<double>{2, 2}));
    EXPECT_EQ(mw::fileExists("master.dat"), c.master != nullptr);
    if (c.master) {
      EXPECT_EQ(mwtest::TempFolder::read("master.dat"), c.master);
    }
    EXPECT_FALSE(mw::fileExists("sample.hfl"));
  }
}

TEST_F(StartScreensTest, FirstRunInAnEmptyFolderMakesTheSampleDataSet) {
  console.press(key::Enter);
  EXPECT_EQ(runProgram(), 0);
  EXPECT_EQ(started, std::vector<std::string>{"mwmenu"});
  EXPECT_EQ(read(mw::ListFile), listBytes({"sample"}));
  EXPECT_EQ(read("master.dat"), masterBytes("sample"));
  EXPECT_EQ(mw::fileSize("sample.hfl"), 359u * 227);
  EXPECT_EQ(mw::fileSize("sample.dsc"), 359u * 26);
  EXPECT_FALSE(mw::fileExists("sample.mfl"));
  EXPECT_TRUE(console.shown(12, 5, "File is now open for : sample"));
  EXPECT_TRUE(console.shown(16, 5, " 1. sample"));
}

TEST_F(StartScreensTest, FirstRunKeepsFilesAlreadyNamedSample) {
  mwtest::TempFolder::write("sample.hfl", "mine");
  console.press(key::Enter);
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_EQ(read("sample.hfl"), "mine");
  EXPECT_FALSE(mw::fileExists("sample.dsc"));
  EXPECT_EQ(read(mw::ListFile), listBytes({"sample"}));
}

// A first run killed after master.dat and before its list: the next start
// finishes it instead of stopping on the missing list every time. A
// master.dat naming any other data set beside no list stays an error.
TEST_F(StartScreensTest, FirstRunStoppedBeforeItsListIsFinishedByTheNextStart) {
  mwtest::TempFolder::write("master.dat", masterBytes("sample"));
  console.press(key::Enter);
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_EQ(read(mw::ListFile), listBytes({"sample"}));
  EXPECT_EQ(read("master.dat"), masterBytes("sample"));
  EXPECT_EQ(mw::fileSize("sample.hfl"), 359u * 227);
  EXPECT_EQ(mw::fileSize("sample.dsc"), 359u * 26);
}

TEST_F(StartScreensTest, FirstRunWithoutTheStarterFileWritesNoList) {
  console.press(key::Enter);
  try {
    mw::RunStartScreens(console, "no-such-starter.csv");
    ADD_FAILURE() << "ran without the starter file";
  } catch (const mw::Error& e) {
    EXPECT_EQ(e.number(), mw::err::FileNotFound);
  }
  EXPECT_FALSE(mw::fileExists(mw::ListFile));
  EXPECT_FALSE(mw::fileExists("master.dat"));
}

TEST_F(StartScreensTest, WithNoDataSetOpenOnlyInsAndEscWork) {
  struct Case {
    std::vector<std::string> list;
    std::string master;
  };
  // After the last deletion master.dat holds the empty name; a list of none
  // beside a stale name counts as nothing open too.
  for (const auto& c : std::vector<Case>{{{}, ""}, {{}, "gone"}}) {
    given(c.list, c.master);
    console.press(key::Enter).press(key::Del).type("1S").press(key::Esc);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(console.keysLeft(), 0u);
    EXPECT_TRUE(console.shown(12, 5, "No file is open now, and there is none to choose."));
    EXPECT_TRUE(console.shown(14, 5, "<INS> to add a file    <ESC> to leave Mealwise."));
    EXPECT_EQ(read(mw::ListFile), listBytes({}));
  }

  // An empty name brings the chooser back; a real one opens the new data set.
  given({}, "");
  console.press(key::Ins).press(key::Enter).press(key::Ins).type("new\rN");
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_EQ(read(mw::ListFile), listBytes({"new"}));
  EXPECT_EQ(read("master.dat"), masterBytes("new"));
}

TEST_F(StartScreensTest, ChooserComesBackWholeAfterARefusedNameWhenNoneIsOpen) {
  struct Case {
    std::vector<std::string> list;
    std::string typed;  // refused, then an empty name
    std::string line12;
  };
  const std::vector<Case> cases = {
      {{}, "abcdefghi\r\r", "No file is open now, and there is none to choose."},
      {{"diet"}, "diet\r\r", "No file is open now."},
  };
  for (const auto& c : cases) {
    given(c.list, "");
    console.press(key::Ins).type(c.typed).press(key::Esc);
    EXPECT_EQ(run(), mw::StartEnd::LeaveSuite) << c.typed;
    // The screen the chooser waits on for Esc: the chooser, no box left over.
    const RecordingConsole::Picture& last = console.pictures().back();
    EXPECT_EQ(last[12].substr(4, c.line12.size()), c.line12) << c.typed;
    EXPECT_EQ(last[9][16], static_cast<char>(219)) << c.typed;  // the title's blocks, no box corner
    EXPECT_EQ(last[16].find("abcdefghi"), std::string::npos) << c.typed;
    EXPECT_EQ(read(mw::ListFile), listBytes(c.list)) << c.typed;
  }
}

TEST_F(StartScreensTest, ListedDataSetsCanBeChosenWhenNoneIsOpen) {
  // master.dat can hold the empty name beside a list, after a failure that
  // came between adding a data set and recording it.
  given({"diet", "family"}, "");
  console.press(key::Enter).type("2");
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_EQ(read("master.dat"), masterBytes("family"));
  EXPECT_TRUE(console.shown(12, 5, "No file is open now."));
}

// A list that does not parse is never read as an empty list: mwstart names
// the file and what is wrong, and offers to rebuild it from the data sets in
// the folder. N keeps it as it is and ends in the error screen; Y keeps the
// damaged copy as filedata.bad and lists each .dsc that has its .hfl.
TEST_F(StartScreensTest, DamagedListIsNamedAndRebuiltOnlyWhenTheUserSaysSo) {
  struct Case {
    std::string list;
    std::string problem;
    int error;
  };
  const std::vector<Case> cases = {
      {"3\r\n\"diet\"\r\n", "it holds 1 names for a count of 3.", mw::err::InputPastEnd},
      {"two\r\n\"diet\"\r\n\"lean\"\r\n", "its first line is not a count.", mw::err::InputPastEnd},
      {"", "it is empty.", mw::err::InputPastEnd},
      {std::string("2\r\n\"diet\"\r\n\"le\0n\"\r\n", 20), "it holds bytes that are not text.", mw::err::InputPastEnd},
      {"36\r\n", "its count is above 35.", mw::err::IndexOutOfRange},
      {"-1\r\n", "its count is below 0.", mw::err::IndexOutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    for (const bool rebuild : {false, true}) {
      mwtest::TempFolder fresh;
      mwtest::TempFolder::write(mw::ListFile, c.list);
      mwtest::TempFolder::write("master.dat", masterBytes("diet"));
      for (const char* f : {"diet.dsc", "diet.hfl", "lean.dsc", "lean.hfl", "only.dsc", "meals.mfl"})
        mwtest::TempFolder::write(f, "");
      RecordingConsole con;
      std::vector<std::string> programs;
      con.type(rebuild ? "xY" : "N").press(key::Enter).press(key::Enter);
      EXPECT_EQ(mw::RunStart(con, StarterFoods, [&](mw::Console&, const std::string& p) { programs.push_back(p); }), 0);
      EXPECT_TRUE(con.shown(10, 19, "The list of files filedata.lst is damaged:"));
      EXPECT_TRUE(con.shown(11, 19, c.problem));
      EXPECT_EQ(programs, std::vector<std::string>{"mwmenu"});
      EXPECT_EQ(mwtest::TempFolder::read("master.dat"), masterBytes("diet"));
      if (rebuild) {
        EXPECT_EQ(mwtest::TempFolder::read(mw::ListFile), listBytes({"diet", "lean"}));
        EXPECT_EQ(mwtest::TempFolder::read(mw::DamagedListFile), c.list);
        EXPECT_TRUE(con.shown(11, 19, "2 files found in this folder."));
        EXPECT_TRUE(con.shown(12, 5, "File is now open for : diet"));
      } else {
        EXPECT_EQ(mwtest::TempFolder::read(mw::ListFile), c.list);
        EXPECT_FALSE(mw::fileExists(mw::DamagedListFile));
        EXPECT_TRUE(con.shown(11, 19, c.problem)) << "the note before the error screen";
        EXPECT_EQ(con.text(12, 28, 26), "An ERROR has occurred.....");
        const std::string line = "The Error number is : " + mw::numberText(static_cast<long long>(c.error)) + " ";
        EXPECT_EQ(con.text(16, 28, static_cast<int>(line.size())), line);
      }
    }
  }
}

// A second rebuild keeps the first damaged copy too.
TEST_F(StartScreensTest, RebuildKeepsEveryDamagedCopy) {
  mwtest::TempFolder::write(mw::DamagedListFile, "older");
  mwtest::TempFolder::write(mw::ListFile, "x\r\n");
  mwtest::TempFolder::write("master.dat", masterBytes(""));
  console.type("Y").press(key::Enter).press(key::Esc);
  EXPECT_EQ(run(), mw::StartEnd::LeaveSuite);
  EXPECT_EQ(read(mw::DamagedListFile), "older");
  EXPECT_EQ(read(mw::DamagedListFile + "2"), "x\r\n");
  EXPECT_EQ(read(mw::ListFile), listBytes({}));
}

// Forty data sets and a damaged list: the rebuild lists the first 35 by
// name, names the other five on the screen, and leaves their files alone.
TEST_F(StartScreensTest, RebuildOfFortyDataSetsListsThirtyFiveAndNamesTheOthers) {
  std::vector<std::string> names;
  for (int k = 1; k <= 40; ++k) {
    names.push_back("set" + std::string(k < 10 ? "0" : "") + std::to_string(k));
    mwtest::TempFolder::write(names.back() + ".dsc", "d" + names.back());
    mwtest::TempFolder::write(names.back() + ".hfl", "h" + names.back());
  }
  mwtest::TempFolder::write(mw::ListFile, "99\r\n");
  mwtest::TempFolder::write("master.dat", masterBytes("set01"));
  console.type("Y").press(key::Enter).press(key::Enter);
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_EQ(read(mw::ListFile), listBytes(std::vector<std::string>(names.begin(), names.begin() + 35)));
  EXPECT_TRUE(console.shown(10, 19, "The list of files has been rebuilt:"));
  EXPECT_TRUE(console.shown(11, 19, "40 files found in this folder, 35 listed."));
  EXPECT_TRUE(console.shown(12, 19, "Not listed, but left in the folder:"));
  EXPECT_TRUE(console.shown(13, 19, "set36, set37, set38, set39, set40."));
  for (const std::string& n : names) EXPECT_EQ(read(n + ".hfl"), "h" + n);
}

// The names beyond the list fill the box's last lines; what does not fit is
// counted, never cut off unsaid.
TEST(RebuiltListLines, NamesThatDoNotFitAreCounted) {
  mw::ListRebuild found;
  for (int k = 0; k < 35; ++k) found.list.names.push_back("n" + std::to_string(k));
  for (int k = 0; k < 60; ++k) found.unlisted.push_back("longname");
  const std::vector<std::string> lines = mw::rebuiltListLines(found);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "95 files found in this folder, 35 listed.");
  int named = 0;
  for (std::size_t k = 3; k < 6; ++k) {
    EXPECT_LE(lines[k].size(), 46u) << lines[k];
    for (std::size_t at = lines[k].find("longname"); at != std::string::npos; at = lines[k].find("longname", at + 1))
      ++named;
  }
  const std::string last = lines[5];
  const std::size_t more = last.find("and ");
  ASSERT_NE(more, std::string::npos) << last;
  EXPECT_EQ(named + std::stoi(last.substr(more + 4)), 60) << last;
  EXPECT_EQ(last.substr(last.size() - 6), " more.");
}

// A list entry that would lead out of the folder is refused when chosen,
// before master.dat is written; the chooser comes back.
TEST_F(StartScreensTest, ChoosingAnUnsafeListedNameWritesNothing) {
  mwtest::TempFolder::write(mw::ListFile, listBytes({"../x", "diet"}));
  mwtest::TempFolder::write("master.dat", masterBytes("diet"));
  console.type("1x").press(key::Enter).press(key::Enter);
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_TRUE(console.shown(10, 19, "The list of files names \"../x\","));
  EXPECT_TRUE(console.shown(11, 19, "which is not a name a file can have here:"));
  EXPECT_EQ(read("master.dat"), masterBytes("diet"));
  EXPECT_FALSE(mw::fileExists("../x.mfl"));
}

// master.dat naming no data set of the list (or no safe name at all): mwstart
// says so and shows the chooser with nothing open; no file of that name is
// made, and the user picks one.
TEST_F(StartScreensTest, UnlistedCurrentNameOpensNothing) {
  for (const std::string name : {"gone", "../up", "a/b"}) {
    SCOPED_TRACE(name);
    mwtest::TempFolder fresh;
    RecordingConsole con;
    mwtest::TempFolder::write(mw::ListFile, listBytes({"diet", "lean"}));
    mwtest::TempFolder::write("master.dat", masterBytes(name));
    con.press(key::Enter).press(key::Enter).type("2");
    EXPECT_EQ(mw::RunStartScreens(con, StarterFoods), mw::StartEnd::StartMenu);
    EXPECT_EQ(con.keysLeft(), 0u);
    EXPECT_TRUE(con.shown(10, 19, "master.dat names \"" + name + "\","));
    EXPECT_TRUE(con.shown(12, 5, "No file is open now."));
    EXPECT_EQ(mwtest::TempFolder::read("master.dat"), masterBytes("lean"));
    EXPECT_FALSE(mw::fileExists(name + ".mfl"));
  }
}

}  // namespace
