/*
 * Checks how conflict copies left in the data folder are recognised by name and folded into the
 * files they belong to. The first tests call the name parser, the folder scan and the record
 * comparison directly; the others write a current file and a copy into a temporary folder and run
 * the whole merge on a scripted console. A console whose keys run out throws, which the tests use
 * to stop at a question and read the screen. The endings .merged and .kept on a copy's name then
 * tell how it was dealt with.
 */
#include "diary/conflict_merge.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/meal_fixture.h"
#include "store/data_set_list.h"
#include "store/files.h"
#include "store/food_bank.h"
#include "support/error_of.h"
#include "terminal/keys.h"

namespace {

using mw::HeadlessConsole;
using mw::MealRecord;
using namespace mwtest;
namespace key = mw::key;

const std::string Copy = "diet.sync-conflict-20261226-022750-DITIBYP.mfl";

TEST(ConflictCopyName, TheCopyOfAFileIsToldByItsName) {
  struct Case {
    const char* name;
    const char* original;  // "" when it is no conflict copy
    const char* when;
  };
  // Each refused name breaks one rule: no conflict mark, nothing before the mark, a date of seven
  // digits, a time of seven digits, an empty last part, a slash in that part, and a dot with no
  // extension after it.
  const Case cases[] = {
      {"diet.sync-conflict-20261226-022750-DITIBYP.mfl", "diet.mfl", "2026-12-26 02:27:50"},
      {"filedata.sync-conflict-20250101-000000-ABC1234.lst", "filedata.lst", "2025-01-01 00:00:00"},
      {"notes.sync-conflict-20261226-022750-DITIBYP", "notes", "2026-12-26 02:27:50"},
      {"diet.sync-conflict-20261226-022750-DITIBYP.mfl.merged", "diet.mfl.merged", "2026-12-26 02:27:50"},
      {"diet.mfl", "", ""},
      {".sync-conflict-20261226-022750-DITIBYP.mfl", "", ""},
      {"diet.sync-conflict-2026122-022750-DITIBYP.mfl", "", ""},
      {"diet.sync-conflict-20261226-0227500-DITIBYP.mfl", "", ""},
      {"diet.sync-conflict-20261226-022750-.mfl", "", ""},
      {"diet.sync-conflict-20261226-022750-DIT/BYP.mfl", "", ""},
      {"diet.sync-conflict-20261226-022750-DITIBYP.", "", ""},
  };
  for (const Case& c : cases) {
    const auto copy = mw::conflictCopyOf(c.name);
    EXPECT_EQ(copy.has_value(), *c.original != 0) << c.name;
    if (!copy) continue;
    EXPECT_EQ(copy->original, c.original) << c.name;
    EXPECT_EQ(copy->when, c.when) << c.name;
  }
}

TEST(ConflictCopyName, OnlyCopiesOfDataFilesAreMerged) {
  TempFolder tmp;
  // The .txt copy is left out because it is no data file. So is the one ending in .kept: its
  // original would read diet.mfl.kept, so a copy already set aside is not offered again.
  for (const char* f : {"diet.sync-conflict-20261226-022750-A.mfl", "diet.sync-conflict-20261226-022750-A.gol",
                        "diet.sync-conflict-20261226-022750-A.wgt", "filedata.sync-conflict-20261226-022750-A.lst", "x.sync-conflict-20261226-022750-A.txt",
                        "diet.sync-conflict-20261226-022750-B.mfl.kept"})
    TempFolder::write(f, "");
  std::vector<std::string> found;
  for (const auto& c : mw::conflictCopiesInFolder()) found.push_back(c.original);
  // The names come back sorted, not in the order the files were written above.
  EXPECT_EQ(found, (std::vector<std::string>{"diet.gol", "diet.mfl", "diet.wgt", "filedata.lst"}));
}

TEST(MissingRecords, WholeRecordsTheCurrentFileLacksRepeatsCounted) {
  // Records of 2 bytes; a trailing part is no record.
  EXPECT_EQ(mw::missingRecords("aabbcc", "aabbccdd", 2), (std::vector<std::string>{"dd"}));
  // The copy holds aa twice and the current file once, so one aa is missing; bb is matched and the
  // lone x is dropped.
  EXPECT_EQ(mw::missingRecords("aabb", "aaaabbx", 2), (std::vector<std::string>{"aa"}));
  EXPECT_EQ(mw::missingRecords("aaaa", "aa", 2), (std::vector<std::string>{}));
  // With an empty current file every record is missing, in the copy's own order and with its
  // repeats.
  EXPECT_EQ(mw::missingRecords("", "ccaacc", 2), (std::vector<std::string>{"cc", "aa", "cc"}));
  EXPECT_EQ(mw::missingRecords("ab", "ba", 2), (std::vector<std::string>{"ba"}));
}

class MealMerge : public ::testing::Test {
 protected:
  void SetUp() override {
    const MealRecord toast = caloriesLine("05/14/93", 100, "TOAST");
    // BREAD and one TOAST pair off with the copy's first two lines. That leaves theirs[2] to
    // theirs[4] as the missing ones: the second TOAST, EGG and PEAR. APPLE is only here and has to
    // survive the merge.
    ours = {caloriesLine("05/14/93", 240, "BREAD"), toast, caloriesLine("05/15/93", 80, "APPLE")};
    // The other machine: toast twice, an egg, a pear; no apple (deleted there).
    theirs = {ours[0], toast, toast, caloriesLine("05/14/93", 90, "EGG"), caloriesLine("05/16/93", 60, "PEAR")};
    writeMeals(ours);
    TempFolder::write(Copy, mealBytes(theirs));
  }
  TempFolder tf;
  std::vector<MealRecord> ours, theirs;
};

TEST_F(MealMerge, TheMissingLinesAreShownAndYAddsThemWholeThenOffersTheSort) {
  HeadlessConsole con;
  // Y answers the question about the lines, N the offer to sort that follows. No keys left over
  // shows that both were asked.
  con.type("Y").type("N");
  mw::MergeConflictCopies(con);
  EXPECT_EQ(con.keysLeft(), 0u);
  // With the sort declined, the new lines stand after the old ones in the copy's order.
  EXPECT_EQ(TempFolder::read(MealFileName), mealBytes(ours) + mealBytes({theirs[2], theirs[3], theirs[4]}));
  EXPECT_FALSE(mw::fileExists(Copy));
  EXPECT_EQ(TempFolder::read(Copy + ".merged"), mealBytes(theirs)) << "kept under its seen name";
  EXPECT_EQ(con.text(12, 23, 30), "Would you like to SORT Files ?");

  // The offer itself: the first date's page with its day totals after the merge.
  writeMeals(ours);
  // The first merge renamed the copy, so it is written again for a second run.
  TempFolder::write(Copy, mealBytes(theirs));
  HeadlessConsole look;
  EXPECT_THROW(mw::MergeConflictCopies(look), mw::ScriptExhausted);
  EXPECT_EQ(look.text(24, 1, 44), " Add these 3 lines to the diary? (Y/N)      ");
  EXPECT_EQ(look.text(3, 72, 8), "05/14/93");
  EXPECT_EQ(look.text(7, 2, 10), "TOAST     ");
  EXPECT_EQ(look.text(8, 2, 10), "EGG       ");
  EXPECT_EQ(look.text(23, 16, 5), "  530");  // 240 + 100 + 100 + 90
  // PgDn is no answer: the merge takes the key and goes on waiting, so the script runs out again.
  look.press(key::PgDn);
  EXPECT_THROW(mw::MergeConflictCopies(look), mw::ScriptExhausted);
}

TEST_F(MealMerge, NOrEscKeepsTheCopyAsideAndWritesNothing) {
  for (const std::string k : {"N", "\x1b"}) {
    writeMeals(ours);
    TempFolder::write(Copy, mealBytes(theirs));
    HeadlessConsole con;
    con.type(k);
    mw::MergeConflictCopies(con);
    EXPECT_EQ(TempFolder::read(MealFileName), mealBytes(ours));
    EXPECT_EQ(TempFolder::read(Copy + ".kept"), mealBytes(theirs));
    EXPECT_FALSE(mw::fileExists(Copy));
    // A .kept file left from the N round would let the Esc round's check pass without a rename.
    std::filesystem::remove(Copy + ".kept");
  }
  // A copy that holds nothing new is seen without a question.
  TempFolder::write(Copy, mealBytes({ours[1], ours[0]}));
  // No keys are scripted, so a question would throw here. The copy's two lines are in the other
  // order, which does not make them new.
  HeadlessConsole none;
  mw::MergeConflictCopies(none);
  EXPECT_TRUE(mw::fileExists(Copy + ".merged"));
  EXPECT_EQ(TempFolder::read(MealFileName), mealBytes(ours));
}

TEST_F(MealMerge, AMergeThatBreaksADaysTotalsIsRefusedWhole) {
  std::vector<MealRecord> big = theirs;
  // The day would come to 240 + 100 + 100 + 90 + 32,700 = 33,230 calories, above 32,767. The other
  // missing lines would fit by themselves, but they are refused along with this one.
  big.push_back(caloriesLine("05/14/93", 32700, "FEAST"));
  TempFolder::write(Copy, mealBytes(big));
  HeadlessConsole con;
  // Only the message has to be closed; there is no Y/N question to answer.
  con.press(key::Enter);
  mw::MergeConflictCopies(con);
  EXPECT_EQ(con.keysLeft(), 0u);
  EXPECT_NE(con.rowText(11).find("would take the day totals"), std::string::npos);
  EXPECT_EQ(con.text(12, 19, 29), "of 05/14/93 beyond 32,767.   ");
  EXPECT_EQ(con.text(13, 19, 23), "Nothing has been added.");
  EXPECT_EQ(con.text(14, 19, 40), "The copy stays beside it, renamed .kept.");
  EXPECT_EQ(TempFolder::read(MealFileName), mealBytes(ours));
  EXPECT_TRUE(mw::fileExists(Copy + ".kept"));
}

mw::FoodItemRecord food(const std::string& name, int calories) {
  mw::FoodItemRecord f;
  f.set(mw::FoodItemRecord::ItemName, name);
  f.set(mw::FoodItemRecord::ServingUnit, "cup");
  f.set(mw::FoodItemRecord::ServingSize, " 1");
  f.set(mw::FoodItemRecord::Calories, " " + std::to_string(calories));
  return f;
}

TEST(FoodBankMerge, FoodsMissingByNameAreOfferedAndYAddsThem) {
  TempFolder tmp;
  const std::string copy = "diet.sync-conflict-20261226-022750-DITIBYP.hfl";
  const std::string copyNames = "diet.sync-conflict-20261226-022750-DITIBYP.dsc";
  {
    // The block ends this bank's life before its two files are renamed into the copy.
    mw::FoodBank other("diet");
    other.addAll({food("Apple", 50), food("Dates", 280), food("EGG", 70)});
  }
  std::filesystem::rename("diet.hfl", copy);
  std::filesystem::rename("diet.dsc", copyNames);
  // Foods are matched by name without regard to case, so egg pairs with EGG, and Apple pairs
  // although its calories differ. Only Dates is missing.
  mw::FoodBank("diet").addAll({food("Apple", 52), food("Bread", 80), food("egg", 70)});
  HeadlessConsole look;
  EXPECT_THROW(mw::MergeConflictCopies(look), mw::ScriptExhausted);
  EXPECT_EQ(look.text(24, 1, 42), " Add these 1 food to the food bank? (Y/N) ");
  EXPECT_EQ(look.text(7, 2, 10), "Dates     ");

  HeadlessConsole yes;
  yes.type("Y");
  mw::MergeConflictCopies(yes);
  const mw::FoodBank merged("diet");
  ASSERT_EQ(merged.count(), 4);
  // Numbers start at 1 and the foods stand in name order: Apple, Bread, Dates, egg.
  EXPECT_EQ(merged.name(3), "Dates");
  EXPECT_EQ(merged.item(1).get(mw::FoodItemRecord::Calories).substr(0, 3), " 52") << "ours stays as it is";
  EXPECT_TRUE(mw::fileExists(copy + ".merged"));
  // The foods are added through the bank, so the copy's .dsc file is only set aside.
  EXPECT_TRUE(mw::fileExists(copyNames + ".kept"));
}

}  // namespace

namespace {

TEST(VersionChoice, AGoalsFileThatDiffersIsNamedWithBothTimesAndTheOtherKeptAside) {
  TempFolder tmp;
  const std::string copy = "diet.sync-conflict-20261226-022750-DITIBYP.gol";
  const std::string ours = "calories target 2000 kcal\r\n", theirs = "calories target 1800 kcal\r\n";
  TempFolder::write("diet.gol", ours);
  TempFolder::write(copy, theirs);
  HeadlessConsole look;
  EXPECT_THROW(mw::MergeConflictCopies(look), mw::ScriptExhausted);
  EXPECT_EQ(look.text(10, 19, 37), "diet.gol was changed on two machines.");
  EXPECT_EQ(look.text(11, 19, 15), "Here:          ");
  EXPECT_EQ(look.text(12, 19, 34), "The other one: 2026-12-26 02:27:50");

  HeadlessConsole no;
  // N keeps the file that is here; Enter closes the message that follows.
  no.type("N").press(key::Enter);
  mw::MergeConflictCopies(no);
  EXPECT_EQ(TempFolder::read("diet.gol"), ours);
  EXPECT_EQ(TempFolder::read(copy + ".kept"), theirs);

  // Puts the copy back under its conflict name so that the same choice can be answered with Y.
  std::filesystem::rename(copy + ".kept", copy);
  HeadlessConsole yes;
  yes.type("Y").press(key::Enter);
  mw::MergeConflictCopies(yes);
  EXPECT_EQ(yes.keysLeft(), 0u);
  EXPECT_EQ(TempFolder::read("diet.gol"), theirs);
  // On Y the two versions change places, so the .kept name now holds the replaced file, not the
  // copy's bytes.
  EXPECT_EQ(TempFolder::read(copy + ".kept"), ours) << "this machine's version aside";
  EXPECT_FALSE(mw::fileExists(copy));

  // The same bytes on both sides: nothing to choose.
  TempFolder::write(copy, theirs);
  // diet.gol took the other version on Y above, so both sides now match and no key is needed.
  HeadlessConsole same;
  mw::MergeConflictCopies(same);
  EXPECT_TRUE(mw::fileExists(copy + ".merged"));
}

TEST(ListMerge, TheDataSetsOfTheCopyWhoseFilesAreHereJoinTheList) {
  TempFolder tmp;
  // Both files exist for sample and other but none for gone, which is why gone does not join the
  // list.
  for (const char* f : {"sample.dsc", "sample.hfl", "other.dsc", "other.hfl"}) TempFolder::write(f, "");
  mw::writeDataSetList({{"sample", "gone", "other"}});
  const std::string copy = "filedata.sync-conflict-20261226-022750-DITIBYP.lst";
  // The list just written becomes the copy, and a shorter one is then written as the current list.
  std::filesystem::rename("filedata.lst", copy);
  mw::writeDataSetList({{"sample"}});
  TempFolder::write("master.dat", "\"sample\"\r\n");
  const std::string master = "master.sync-conflict-20261226-022750-DITIBYP.dat";
  TempFolder::write(master, "\"other\"\r\n");
  // Neither the list nor master.dat asks anything, though the two master files differ.
  HeadlessConsole con;
  mw::MergeConflictCopies(con);
  EXPECT_EQ(mw::readDataSetList().names, (std::vector<std::string>{"sample", "other"}));
  EXPECT_EQ(TempFolder::read("master.dat"), "\"sample\"\r\n") << "the current name kept";
  EXPECT_TRUE(mw::fileExists(copy + ".merged"));
  EXPECT_TRUE(mw::fileExists(master + ".merged"));
}

}  // namespace
