/*
 * Drives the deletion of a data set, mostly through mwstart's whole screens: given writes the list
 * and master.dat, keys are queued, run plays them until the screens end, and the tests then read
 * the folder and the recorded pictures. Two tests call DeleteDataSet directly, one to catch its
 * error and one to pass a list that differs from the one on disk. Keys must be queued before the
 * run, in the order the prompts ask for them: delete key, number, answer, then a key that leaves
 * the chooser.
 */
#include "start/delete_data_set.h"

#include <filesystem>

#include "start/start_screens.h"
#include "start_fixture.h"
#include "store/files.h"
#include "support/error_of.h"
#include "terminal/keys.h"

namespace {

using namespace starttest;
namespace key = mw::key;

class DeleteDataSetTest : public StartTest {
 protected:
  // Each file holds its own name, so a later read shows that a surviving file is the same one,
  // unchanged.
  static void makeFiles(const std::string& name) {
    for (const char* ext : {".dsc", ".hfl", ".mfl"}) mwtest::TempFolder::write(name + ext, name + ext);
  }
  // True as soon as one of the three is there, so expecting false demands that all of them are
  // gone.
  static bool anyFile(const std::string& name) {
    return mw::fileExists(name + ".dsc") || mw::fileExists(name + ".hfl") || mw::fileExists(name + ".mfl");
  }
};

TEST_F(DeleteDataSetTest, DeletesTheEntryAndItsFilesAndRenumbers) {
  given({"diet", "family", "test"}, "diet");
  for (const char* n : {"diet", "family", "test"}) makeFiles(n);
  const std::string master = read("master.dat");
  // Del opens the delete prompt, 2 picks family at once because a list of three needs one digit, Y
  // confirms, and Enter leaves the redrawn chooser with diet still current.
  console.press(key::Del).type("2Y").press(key::Enter);
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);

  EXPECT_EQ(read(mw::ListFile), "2\r\n\"diet\"\r\n\"test\"\r\n");
  EXPECT_FALSE(mw::fileExists(mw::ListTempFile));
  EXPECT_FALSE(anyFile("family"));
  EXPECT_EQ(read("diet.hfl"), "diet.hfl");
  EXPECT_EQ(read("test.mfl"), "test.mfl");
  EXPECT_EQ(read("master.dat"), master);

  EXPECT_TRUE(console.shown(23, 54, " Delete which file ? "));
  EXPECT_TRUE(console.shown(23, 75, " 2"));
  EXPECT_TRUE(console.shown(12, 25, "You wish to DELETE : family"));
  EXPECT_TRUE(console.shown(14, 37, "(Y/N)"));
  // The title ran again, with its pause, and shows the renumbered list.
  EXPECT_EQ(console.pauses(), (std::vector<double>{2, 2}));
  EXPECT_EQ(console.pictures().back()[16].substr(4, 8), " 1. diet");
  EXPECT_EQ(console.pictures().back()[17].substr(4, 8), " 2. test");
}

// A data set's recipe file goes with it; another data set's stays.
TEST_F(DeleteDataSetTest, DeletesTheRecipeFileToo) {
  given({"diet", "family"}, "diet");
  makeFiles("family");
  mwtest::TempFolder::write("family.rcp", "recipes");
  mwtest::TempFolder::write("diet.rcp", "recipes of diet");
  console.press(key::Del).type("2Y").press(key::Enter);
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_FALSE(anyFile("family"));
  EXPECT_FALSE(mw::fileExists("family.rcp"));
  EXPECT_EQ(read("diet.rcp"), "recipes of diet");
}

TEST_F(DeleteDataSetTest, CancelledOrDeclinedChangesNothing) {
  // Enter or Esc at the number prompt cancels; N or n after the number declines. In the last
  // script x, Enter and Esc come before the n, and none of them may be taken as a yes.
  const std::vector<std::vector<std::string>> scripts = {
      {key::Enter},
      {key::Esc},
      {"2", "N"},
      {"2", "x", key::Enter, key::Esc, "n"},
  };
  for (const auto& keys : scripts) {
    given({"diet", "family", "test"}, "family");
    makeFiles("family");
    const std::string list = read(mw::ListFile);
    // The console lives through all the scripts and keeps its pauses, so only the difference
    // belongs to this run: one for the first title and one for the title after the prompt.
    const std::size_t pausesBefore = console.pauses().size();
    console.type("S");
    for (const auto& k : keys) console.press(k);
    console.press(key::Enter);
    EXPECT_EQ(run(), mw::StartEnd::StartMenu);
    EXPECT_EQ(console.keysLeft(), 0u);
    EXPECT_EQ(read(mw::ListFile), list);
    EXPECT_EQ(read("family.dsc"), "family.dsc");
    EXPECT_EQ(read("master.dat"), masterBytes("family"));
    EXPECT_EQ(console.pauses().size() - pausesBefore, 2u);  // the title ran again
  }
}

TEST_F(DeleteDataSetTest, DeletingTheCurrentOneMakesTheFirstLeftCurrent) {
  struct Case {
    std::string current;
    std::string number;
    std::string next;
  };
  // Without test the list is diet, family, and without diet it is family, test; the first name of
  // what is left becomes current. No number is typed after the deletion, so the name in master.dat
  // is not a choice of the user.
  for (const auto& c : std::vector<Case>{{"test", "3", "diet"}, {"diet", "1", "family"}}) {
    given({"diet", "family", "test"}, c.current);
    console.press(key::Del).type(c.number + "Y").press(key::Esc);
    EXPECT_EQ(run(), mw::StartEnd::StartMenu);
    EXPECT_EQ(read("master.dat"), masterBytes(c.next)) << c.current;
    EXPECT_TRUE(console.shown(12, 5, "File is now open for : " + c.next)) << c.current;
  }
}

// Deleting the current data set rewrites master.dat before the list: when
// master.dat cannot be written (here a folder stands in its place), the list
// still holds the data set and nothing is deleted.
TEST_F(DeleteDataSetTest, TheCurrentOneStaysListedWhenMasterDatCannotBeWritten) {
  given({"diet", "family"}, "diet");
  makeFiles("diet");
  std::filesystem::remove("master.dat");
  std::filesystem::create_directory("master.dat");
  const std::string list = read(mw::ListFile);
  std::string current = "diet";
  // The chooser is not running here, so the keys start at the number, with no Del before it.
  console.type("1Y");
  EXPECT_NE(mwtest::errorOf([&] { mw::DeleteDataSet(console, mw::DataSetList{{"diet", "family"}}, current); }), 0);
  EXPECT_EQ(read(mw::ListFile), list);
  EXPECT_TRUE(anyFile("diet"));
}

TEST_F(DeleteDataSetTest, DataSetsNamedLikeTheSystemFilesLoseOnlyTheirOwnFiles) {
  // The files of these two share their stem with master.dat and the list file, which must survive.
  // Once master is gone, filedata moves up to number 1, so the same keys delete it next.
  given({"master", "filedata", "diet"}, "diet");
  makeFiles("master");
  makeFiles("filedata");
  console.press(key::Del).type("1Y").press(key::Del).type("1Y").press(key::Enter);
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_FALSE(anyFile("master"));
  EXPECT_FALSE(anyFile("filedata"));
  EXPECT_EQ(read("master.dat"), masterBytes("diet"));
  EXPECT_EQ(read(mw::ListFile), listBytes({"diet"}));
}

TEST_F(DeleteDataSetTest, DataSetWithoutFilesIsDeletedWithoutAnError) {
  given({"diet", "ghost"}, "ghost");
  makeFiles("diet");
  std::vector<std::string> started;
  console.press(key::Del).type("2Y").press(key::Enter);
  // RunStart hands the name of the next program to the callback, which only notes it here. The 0
  // and the single mwmenu show that the missing files did not count as an error.
  EXPECT_EQ(mw::RunStart(console, StarterFoods, [&](mw::Console&, const std::string& p) { started.push_back(p); }), 0);
  EXPECT_EQ(started, std::vector<std::string>{"mwmenu"});
  EXPECT_FALSE(console.shown(14, 28, "    ..... FILE not found!"));
  EXPECT_EQ(read(mw::ListFile), listBytes({"diet"}));
  EXPECT_EQ(read("master.dat"), masterBytes("diet"));
  EXPECT_EQ(read("diet.dsc"), "diet.dsc");
}

TEST_F(DeleteDataSetTest, DeletingTheOnlyDataSetLeavesNoneOpen) {
  given({"diet"}, "diet");
  makeFiles("diet");
  console.press(key::Del).type("1Y").press(key::Enter).press(key::Esc);
  EXPECT_EQ(run(), mw::StartEnd::LeaveSuite);
  // Neither file is removed: the list keeps its count line and master.dat a quoted empty name.
  EXPECT_EQ(read(mw::ListFile), "0\r\n");
  EXPECT_EQ(read("master.dat"), "\"\"\r\n");
  EXPECT_FALSE(anyFile("diet"));
  EXPECT_TRUE(console.shown(12, 5, "No file is open now, and there is none to choose."));
}

TEST_F(DeleteDataSetTest, LongListTakesTwoKeys) {
  std::vector<std::string> names;
  for (int i = 1; i <= 12; ++i) names.push_back("d" + std::to_string(i));
  given(names, "d1");
  // With twelve entries the 1 waits for a second digit, and the 2 completes the number without
  // Enter.
  console.press(key::Del).type("12Y").press(key::Enter);
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_TRUE(console.shown(23, 75, " 12"));
  names.pop_back();
  EXPECT_EQ(read(mw::ListFile), listBytes(names));
}

// The list on disk may have changed since it was shown: the entry that goes
// is the one with the name the user confirmed, wherever it stands now, and
// only that name's files are deleted.
TEST_F(DeleteDataSetTest, DeletesTheNameShownEvenWhenTheListMovedMeanwhile) {
  struct Case {
    const char* what;
    std::vector<std::string> onDisk, kept;
  };
  const std::vector<Case> cases = {
      {"moved down", {"diet", "test", "family", "more"}, {"diet", "test", "more"}},
      {"gone already", {"diet", "test"}, {"diet", "test"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    given({"diet", "family", "test"}, "diet");
    for (const char* n : {"diet", "family", "test"}) makeFiles(n);
    const mw::DataSetList shown{{"diet", "family", "test"}};
    mwtest::TempFolder::write(mw::ListFile, listBytes(c.onDisk));
    std::string current = "diet";
    // 2 is family in the list shown but test in the first list on disk, so deleting by position
    // would lose test. In the second case family is no longer listed; its files still go and the
    // outcome is still Deleted.
    console.type("2Y");
    EXPECT_EQ(mw::DeleteDataSet(console, shown, current), mw::DeleteOutcome::Deleted);
    EXPECT_EQ(read(mw::ListFile), listBytes(c.kept));
    EXPECT_FALSE(anyFile("family"));
    EXPECT_EQ(read("test.hfl"), "test.hfl");
    EXPECT_EQ(read("diet.mfl"), "diet.mfl");
    EXPECT_EQ(current, "diet");
  }
}

}  // namespace

namespace {

TEST_F(DeleteDataSetTest, TheGoalsAndNotesGoWithTheDataSet) {
  given({"diet", "family"}, "diet");
  makeFiles("diet");
  makeFiles("family");
  // The contents, kept or gone, name the fate expected of each file.
  for (const char* ext : {".gol", ".nts"}) {
    mwtest::TempFolder::write(std::string("diet") + ext, "kept");
    mwtest::TempFolder::write(std::string("family") + ext, "gone");
  }
  console.press(key::Del).type("2Y").press(key::Enter);
  EXPECT_EQ(run(), mw::StartEnd::StartMenu);
  EXPECT_FALSE(mw::fileExists("family.gol"));
  EXPECT_FALSE(mw::fileExists("family.nts"));
  EXPECT_FALSE(anyFile("family"));
  EXPECT_EQ(read("diet.gol"), "kept");
  EXPECT_EQ(read("diet.nts"), "kept");
}

}  // namespace
