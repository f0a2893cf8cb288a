/*
 * Plays the adding of a data set through mwstart's screens: Ins asks for a name, an accepted name
 * goes into the list and master.dat, and a Y to the next question copies another data set's food
 * bank into the new one. The tests seed the folder, queue the keys in prompt order, call run, then
 * compare files byte for byte and look for messages in the recorded pictures. Console and folder
 * last for a whole test, so loops call given again to put the list back before each case. Adding a
 * data set ends the chooser, so no key is needed to leave it.
 */
#include "start/new_data_set.h"

#include "base/error.h"
#include "start/start_screens.h"
#include "start_fixture.h"
#include "store/files.h"
#include "terminal/keys.h"

namespace {

using namespace starttest;
namespace key = mw::key;

class NewDataSetTest : public StartTest {
 protected:
  // A file of count equal records, told apart by their letter. The tests use 227 bytes for an item
  // in .hfl and 26 for its name in .dsc, so records('c', 2, 227) is two items in 454 bytes.
  static std::string records(char fill, int count, int length) { return std::string(count * length, fill); }
};

TEST_F(NewDataSetTest, InsAddsTheNameAndOpensIt) {
  given({"diet"}, "diet");
  // x, Enter and Esc come before the N and must not start a transfer. Nothing is queued after the
  // N: the chooser ends by itself with the new data set open.
  console.press(key::Ins).type("family\r").type("x").press(key::Enter).press(key::Esc).type("N");
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(read(mw::ListFile), listBytes({"diet", "family"}));
  EXPECT_EQ(read("master.dat"), masterBytes("family"));
  EXPECT_FALSE(mw::fileExists(mw::ListTempFile));
  for (const char* f : {"family.dsc", "family.hfl", "family.mfl"}) EXPECT_FALSE(mw::fileExists(f)) << f;

  EXPECT_TRUE(console.shown(12, 20, "Enter New File Name :"));
  EXPECT_TRUE(console.shown(13, 20, "(up to 8 letters)"));
  EXPECT_TRUE(console.shown(11, 24, "You have opened a new file : family"));
  EXPECT_TRUE(console.shown(13, 24, "You now have the option to transfer"));
  EXPECT_TRUE(console.shown(14, 33, "FOOD ITEM files."));
  EXPECT_TRUE(console.shown(16, 33, "Transfer   (Y/N)"));
}

TEST_F(NewDataSetTest, RefusedNamesAreReportedAndAskedAgain) {
  struct Case {
    std::string typed;
    int row, col;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"abcdefghi", 12, 22, "The Filename is  9 characters long."},
      {"abcdefghijkl", 12, 22, "The Filename is  12 characters long."},
      {"diet", 12, 20, "diet has ALREADY been used as a Filename."},
      {"a/b", 12, 20, "\"a/b\" can not be used as a Filename."},
      {"..\\up", 12, 20, "\"..\\up\" can not be used as a Filename."},
      {"..", 12, 20, "\"..\" can not be used as a Filename."},
      // A double quote would not survive the quoted lines of the list files.
      {"ab\"c", 12, 20, "\"ab\"c\" can not be used as a Filename."},
  };
  for (const auto& c : cases) {
    given({"diet"}, "diet");
    // The refused name and a good one are typed after a single Ins, since the prompt asks again by
    // itself; n then declines the transfer. given has taken abcdefgh off the list, or the second
    // case would find it already used.
    console.press(key::Ins).type(c.typed + "\rabcdefgh\rn");
    EXPECT_EQ(run(), mw::StartEnd::StartMenu);
    EXPECT_TRUE(console.shown(c.row, c.col, c.message)) << c.typed;
    EXPECT_EQ(console.pauses().back(), 3) << c.typed;
    // Exactly eight characters are accepted.
    EXPECT_EQ(read(mw::ListFile), listBytes({"diet", "abcdefgh"})) << c.typed;
  }
  EXPECT_TRUE(console.shown(14, 22, "This is TOO long.  (8) letters maximum."));
  EXPECT_TRUE(console.shown(14, 20, "Use no  /  \\  or  \"  and no control keys."));
}

TEST_F(NewDataSetTest, TooLongNameLeavesNothingBehindInTheBox) {
  given({"diet"}, "diet");
  console.press(key::Ins).type("abcdefghijklmnop\rab\rn");
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  const auto& pics = console.pictures();
  std::size_t i = 0;
  while (i < pics.size() && pics[i][12].find("The Filename is  16 characters long.") == std::string::npos) ++i;
  // If the message never appeared, i has reached the size, and the test stops here before pics[i +
  // 1] is read.
  ASSERT_LT(i + 1, pics.size());
  // Waiting for the next name: the field and the rest of the box row are blank.
  const RecordingConsole::Picture& next = pics[i + 1];
  // Index 35 is column 36, so this covers columns 36 to 65; the box's border character must still
  // stand in column 66.
  EXPECT_EQ(next[16].substr(35, 30), std::string(30, ' '));
  EXPECT_EQ(next[16][65], static_cast<char>(179));
  EXPECT_EQ(read(mw::ListFile), listBytes({"diet", "ab"}));
}

TEST_F(NewDataSetTest, NamesAreTakenAsTyped) {
  struct Case {
    std::string typed;
    std::string name;
  };
  // In the x,y case the carriage return ends a line that is refused, and z answers the repeated
  // prompt. Quotes around q,r keep the comma in the name and are not part of it.
  const std::vector<Case> cases = {
      {"Diet", "Diet"},                      // another letter case is another name
      {"   new  ", "new"},                   // blanks around the name are dropped
      {"a b", "a b"},      {"x,y\rz", "z"},  // a comma with more after it: typed again
      {"\"q,r\"", "q,r"},
  };
  for (const auto& c : cases) {
    given({"diet"}, "diet");
    console.press(key::Ins).type(c.typed + "\rN");
    EXPECT_EQ(run(), mw::StartEnd::StartMenu) << c.typed;
    EXPECT_EQ(read(mw::ListFile), listBytes({"diet", c.name})) << c.typed;
    EXPECT_EQ(read("master.dat"), masterBytes(c.name)) << c.typed;
  }
}

TEST_F(NewDataSetTest, EmptyNameKeepsEverything) {
  given({"diet"}, "diet");
  // The two blanks before the name are bytes the program's own writer does not produce, so finding
  // them afterwards shows that the list was not rewritten, not even with the same names.
  mwtest::TempFolder::write(mw::ListFile, "1\r\n  \"diet\"\r\n");
  console.press(key::Ins).press(key::Enter);
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_EQ(read(mw::ListFile), "1\r\n  \"diet\"\r\n");
  EXPECT_EQ(read("master.dat"), masterBytes("diet"));
}

TEST_F(NewDataSetTest, ThirtySixthDataSetIsRefused) {
  std::vector<std::string> names;
  for (int i = 1; i <= 35; ++i) names.push_back("d" + std::to_string(i));
  given(names, "d1");
  // After the message the chooser takes its keys as before: a number, a deletion.
  console.type("R").type("99").type("S").press(key::Esc).press(key::Enter);
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_TRUE(console.shown(12, 22, "The list is full: 35 files at most."));
  // Both prompts are in the field colours, 1 on 7, also after the message box.
  const std::size_t afterDigit = 4, atDeletePrompt = 6;
  // The pictures run: [0] title, [1] chooser before R, [2] message, [3] chooser before the first
  // 9, [4] that 9 shown, [5] the refused 99 cleared, [6] the delete prompt opened by S. Column 66
  // is where the 9 stands.
  EXPECT_EQ(console.pictures()[afterDigit][9].substr(64, 4), " 9  ");
  EXPECT_EQ(console.cellAt(afterDigit, 9, 66).fg(), 1);
  EXPECT_EQ(console.cellAt(afterDigit, 9, 66).bg(), 7);
  EXPECT_EQ(console.pictures()[atDeletePrompt][23].substr(53, 21), " Delete which file ? ");
  EXPECT_EQ(console.cellAt(atDeletePrompt, 23, 60).fg(), 1);
  EXPECT_EQ(console.cellAt(atDeletePrompt, 23, 60).bg(), 7);
  EXPECT_TRUE(console.shown(14, 22, "Delete a file before you add one."));
  EXPECT_EQ(read(mw::ListFile), listBytes(names));
  EXPECT_EQ(read("master.dat"), masterBytes("d1"));
  EXPECT_TRUE(console.shown(22, 65, "35. d35"));
}

TEST_F(NewDataSetTest, TransferListsSourcesAndCopiesTheFoodBank) {
  given({"a", "b", "c"}, "a");
  std::string hfl;
  // 1200 bytes are five records of 227 and 65 bytes more; the listing counts whole records and
  // shows 5. The changing letters would reveal a byte moved within a.hfl.
  for (int i = 0; i < 1200; ++i) hfl += static_cast<char>('A' + i % 26);
  mwtest::TempFolder::write("a.hfl", hfl);
  // c's names are those of its items: 25 letters c, then the spare byte.
  mwtest::TempFolder::write("c.hfl", records('c', 2, 227));
  mwtest::TempFolder::write("c.dsc", records('c', 2, 26));
  // new is the fourth in the list but no source for itself, so 4 is refused and 3 picks c at once.
  console.press(key::Ins).type("new\rY").type("4").type("3");
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_EQ(console.keysLeft(), 0u);

  EXPECT_EQ(read("new.hfl"), records('c', 2, 227));
  EXPECT_EQ(read("new.dsc"), records('c', 2, 26));
  EXPECT_FALSE(mw::fileExists("new.mfl"));
  EXPECT_EQ(read("a.hfl"), hfl);
  // Listing b created its missing .hfl empty.
  EXPECT_TRUE(mw::fileExists("b.hfl"));
  EXPECT_EQ(mw::fileSize("b.hfl"), 0u);
  EXPECT_EQ(read(mw::ListFile), listBytes({"a", "b", "c", "new"}));
  EXPECT_EQ(read("master.dat"), masterBytes("new"));

  EXPECT_TRUE(console.shown(8, 2, "No.  File   amt   No.  File   amt     No.   File   amt   No.  File   amt"));
  EXPECT_TRUE(console.shown(9, 1, std::string(80, static_cast<char>(240))));
  EXPECT_TRUE(console.shown(11, 2, " 1 a       -   5"));
  EXPECT_TRUE(console.shown(12, 2, " 2 b       -   0"));
  EXPECT_TRUE(console.shown(13, 2, " 3 c       -   2"));
  EXPECT_TRUE(console.shown(14, 2, "                 "));  // the new data set is no source
  EXPECT_TRUE(console.shown(3, 55, "No.  = File number"));
  EXPECT_TRUE(console.shown(4, 55, "File = Filename"));
  EXPECT_TRUE(console.shown(5, 55, "amt  = Amount of items"));
  EXPECT_TRUE(console.shown(6, 55, "       in file folder."));
  EXPECT_TRUE(console.shown(23, 29, " Transfer Information from which file ? "));
}

TEST_F(NewDataSetTest, TransferOverwritesOnlyTheRecordsItCopies) {
  given({"a"}, "a");
  mwtest::TempFolder::write("a.hfl", records('A', 1, 227));
  // One name more than items, as a removal cut short leaves it: the pair
  // check drops it (and says so) before anything is copied.
  mwtest::TempFolder::write("a.dsc", records('A', 1, 26) + records('a', 1, 26));
  mwtest::TempFolder::write("new.hfl", records('Z', 3, 227));
  mwtest::TempFolder::write("new.dsc", records('z', 2, 26));
  mwtest::TempFolder::write("new.mfl", "meals");
  // A matching pair needs no key after the source number; here one more Enter is queued, and it is
  // read too.
  console.press(key::Ins).type("new\ry1").press(key::Enter);
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_TRUE(console.shown(11, 19, "The name list a.dsc has been rebuilt"));
  EXPECT_EQ(read("a.dsc"), records('A', 1, 26));
  // One item is copied over the first of three and one name over the first of two. What lies
  // behind them stays, so a transfer must not empty the target files first.
  EXPECT_EQ(read("new.hfl"), records('A', 1, 227) + records('Z', 2, 227));
  EXPECT_EQ(read("new.dsc"), records('A', 1, 26) + records('z', 1, 26));
  EXPECT_EQ(read("new.mfl"), "meals");
}

// A copy that cannot be made leaves no new entry with half a food bank: the
// list and the new data set's files are as before, and the error names the
// file at fault.
TEST_F(NewDataSetTest, FailedTransferTakesTheNewDataSetBack) {
  struct Case {
    const char* what;
    bool leftovers;  // files under the new name from before, outside the list
  };
  for (const Case& c : {Case{"no files before", false}, Case{"leftover files kept as they were", true}}) {
    SCOPED_TRACE(c.what);
    given({"a"}, "a");
    // 457 bytes: two whole items and 3 bytes over. The two names fit the two items, so it is the
    // incomplete end that stops the copy.
    mwtest::TempFolder::write("a.hfl", records('A', 2, 227) + "cut");  // not whole records
    mwtest::TempFolder::write("a.dsc", records('A', 2, 26));
    // Both cases run in one folder, so the files are cleared to start each from a known state.
    std::remove("new.hfl");
    std::remove("new.dsc");
    if (c.leftovers) {
      mwtest::TempFolder::write("new.hfl", records('Z', 1, 227));
      mwtest::TempFolder::write("new.dsc", records('z', 1, 26));
    }
    console.press(key::Ins).type("new\rY1");
    try {
      run();
      ADD_FAILURE() << "the transfer went through";
    } catch (const mw::Error& e) {
      EXPECT_EQ(e.number(), mw::err::InputPastEnd);
      EXPECT_NE(e.note().find("a.hfl"), std::string::npos) << e.note();
    }
    EXPECT_EQ(read(mw::ListFile), listBytes({"a"}));
    EXPECT_EQ(read("master.dat"), masterBytes("a"));
    EXPECT_EQ(read("a.dsc"), records('A', 2, 26));
    EXPECT_EQ(mw::fileExists("new.hfl"), c.leftovers);
    EXPECT_EQ(mw::fileExists("new.dsc"), c.leftovers);
    if (c.leftovers) {
      EXPECT_EQ(read("new.hfl"), records('Z', 1, 227));
      EXPECT_EQ(read("new.dsc"), records('z', 1, 26));
    }
  }
}

// The recipes of the copied food bank come with it, replacing a leftover
// recipe file of the new name; a source without recipes leaves none.
TEST_F(NewDataSetTest, TransferCopiesTheRecipesAndNotesWithTheFoodBank) {
  given({"a", "b"}, "a");
  mwtest::TempFolder::write("a.hfl", records('A', 1, 227));
  mwtest::TempFolder::write("a.dsc", records('A', 1, 26));
  mwtest::TempFolder::write("a.rcp", "recipe rows of a\r\n");
  mwtest::TempFolder::write("a.nts", "05/14/93  ate out\r\n");
  mwtest::TempFolder::write("new.rcp", "left over");
  console.press(key::Ins).type("new\ry1");
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_EQ(read("new.rcp"), "recipe rows of a\r\n");
  EXPECT_EQ(read("new.nts"), "05/14/93  ate out\r\n");
  EXPECT_EQ(read("a.rcp"), "recipe rows of a\r\n");

  // This puts back a list without new, so b is still number 2. b has no .rcp or .nts, so other
  // must not get one either, not even an empty file.
  given({"a", "b"}, "a");
  mwtest::TempFolder::write("b.hfl", records('B', 1, 227));
  mwtest::TempFolder::write("b.dsc", records('B', 1, 26));
  console.press(key::Ins).type("other\ry2");
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_EQ(read("other.hfl"), records('B', 1, 227));
  EXPECT_FALSE(mw::fileExists("other.rcp"));
  EXPECT_FALSE(mw::fileExists("other.nts"));
}

TEST_F(NewDataSetTest, TransferCancelledCopiesNothing) {
  for (const std::string& k : {key::Enter, key::Esc}) {
    given({"a"}, "a");
    mwtest::TempFolder::write("a.hfl", records('A', 1, 227));
    console.press(key::Ins).type("new\rY").press(k);
    EXPECT_EQ(run(), mw::StartEnd::StartMenu);
    EXPECT_FALSE(mw::fileExists("new.hfl"));
    EXPECT_FALSE(mw::fileExists("new.dsc"));
    // Cancelling the transfer does not take the name back: new is current, only without food
    // files.
    EXPECT_EQ(read("master.dat"), masterBytes("new"));
  }
}

TEST_F(NewDataSetTest, TransferFromALongListTakesTwoKeys) {
  std::vector<std::string> names;
  for (int i = 1; i <= 12; ++i) {
    names.push_back("d" + std::to_string(i));
    // Data set number i gets i records of the letter i places after a, so length and content both
    // tell which source was copied: d3 is three records of d, 681 bytes.
    mwtest::TempFolder::write(names.back() + ".hfl", records(static_cast<char>('a' + i), i, 227));
    mwtest::TempFolder::write(names.back() + ".dsc", records(static_cast<char>('a' + i), i, 26));
  }
  struct Case {
    std::string keys;
    int source;
  };
  // 3 needs Enter because a second digit could follow; 12 is complete by itself; 99 is refused,
  // and 1 with Enter is typed in its place.
  for (const auto& c : std::vector<Case>{{"3\r", 3},
                                         {"12", 12},
                                         {"99"
                                          "1\r",
                                          1}}) {
    given(names, "d1");
    // A transfer keeps the records behind the copied ones, so after the run from d12 the single
    // record of d1 would be followed by eleven old ones.
    std::remove("new.hfl");
    console.press(key::Ins).type("new\rY" + c.keys);
    EXPECT_EQ(run(), mw::StartEnd::StartMenu) << c.keys;
    EXPECT_EQ(read("new.hfl"), records(static_cast<char>('a' + c.source), c.source, 227)) << c.keys;
  }
  // Eleven to a column: entry 12 heads the second one.
  EXPECT_TRUE(console.shown(21, 2, "11 d11     -  11"));
  EXPECT_TRUE(console.shown(11, 20, "12 d12     -  12"));
}

}  // namespace

namespace {

TEST_F(NewDataSetTest, TransferCopiesTheGoalsWithTheFoodBank) {
  given({"a", "b"}, "a");
  mwtest::TempFolder::write("a.hfl", records('A', 1, 227));
  mwtest::TempFolder::write("a.dsc", records('A', 1, 26));
  mwtest::TempFolder::write("a.gol", "goals of a");  // copied as it is, read or not
  mwtest::TempFolder::write("b.hfl", records('B', 1, 227));
  mwtest::TempFolder::write("b.dsc", records('B', 1, 26));
  console.press(key::Ins).type("new\rY1");
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_EQ(read("new.gol"), "goals of a");
  EXPECT_EQ(read("a.gol"), "goals of a");

  // A source without goals gives none: the new data set starts from the defaults.
  console.press(key::Ins).type("other\rY2");
  // given is not called again: the list was a, b, new when other was added, and 2 still means b.
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_EQ(read("other.hfl"), records('B', 1, 227));
  EXPECT_FALSE(mw::fileExists("other.gol"));
}

}  // namespace
