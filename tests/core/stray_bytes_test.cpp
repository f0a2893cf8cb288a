#include "core/stray_bytes.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/error_screen.h"
#include "base/error.h"
#include "core/sort_advice.h"
#include "core/worker.h"
#include "diary/meal_sort_offer.h"
#include "diary/sortfile.h"
#include "store/files.h"
#include "store/meal_file.h"
#include "store/records.h"
#include "support/temp_folder.h"
#include "terminal/headless_console.h"

namespace {

using mwtest::TempFolder;

const std::string Stray(60, '~');

std::string wholeRecords(int n) {
  std::string bytes;
  for (int k = 1; k <= n; ++k) {
    mw::MealRecord r;
    r.set(mw::MealRecord::MealDate, "03/0" + std::to_string(k) + "/94");
    r.set(mw::MealRecord::ItemName, "Food " + std::to_string(k));
    bytes += r.bytes();
  }
  return bytes;
}

// The partial record is named, with its count, before anything is written;
// Y keeps the stray bytes beside the file and cuts it to its whole records.
TEST(StrayBytes, NamedWithTheirCountThenSetAsideOnYes) {
  TempFolder tmp;
  TempFolder::write("diet.mfl", wholeRecords(3) + Stray);
  mw::HeadlessConsole con;
  con.press("y");
  con.press("x");
  mw::DataSet diet("diet");
  EXPECT_TRUE(mw::OfferStrayBytesAside(con, diet));
  EXPECT_EQ(TempFolder::read("diet.mfl"), wholeRecords(3));
  EXPECT_EQ(TempFolder::read("diet.mfl.partial"), Stray);
  EXPECT_EQ(con.keysLeft(), 0u);
  EXPECT_EQ(con.text(10, 19, 46), "The 60 stray bytes are kept in                ");
  EXPECT_EQ(con.text(11, 19, 17), "diet.mfl.partial;");
  EXPECT_EQ(con.text(12, 19, 40), "the meal file holds its 3 whole records.");
}

TEST(StrayBytes, TheQuestionNamesTheFileTheCountAndWhereTheyGo) {
  TempFolder tmp;
  TempFolder::write("diet.mfl", wholeRecords(3) + Stray);
  TempFolder::write("diet.mfl.partial", "an earlier part");
  mw::HeadlessConsole con;
  con.press("n");
  mw::DataSet diet("diet");
  EXPECT_FALSE(mw::OfferStrayBytesAside(con, diet));
  EXPECT_EQ(con.text(10, 19, 34), "The meal file diet.mfl is damaged:");
  EXPECT_EQ(con.text(11, 19, 44), "it ends in 60 stray bytes, part of a record.");
  EXPECT_EQ(con.text(13, 19, 35), "Set them aside in diet.mfl.partial2");
  EXPECT_EQ(con.text(14, 19, 40), "and cut the file to its 3 whole records?");
  EXPECT_EQ(TempFolder::read("diet.mfl"), wholeRecords(3) + Stray) << "N writes nothing";
  EXPECT_FALSE(mw::fileExists("diet.mfl.partial2"));
  EXPECT_EQ(TempFolder::read("diet.mfl.partial"), "an earlier part");

  // A whole file (or none) asks nothing.
  TempFolder::write("diet.mfl", wholeRecords(2));
  mw::HeadlessConsole quiet;
  EXPECT_TRUE(mw::OfferStrayBytesAside(quiet, diet));
  mw::DataSet other("other");
  EXPECT_TRUE(mw::OfferStrayBytesAside(quiet, other));
  EXPECT_FALSE(mw::fileExists("other.mfl"));
}

// N: meal entry and the copy of a date refuse at once with the damage's own
// words (error 62), and the folder is as it was; the menu comes back.
TEST(StrayBytes, NoRefusesMealEntryAndTheCopyWithTheSameWords) {
  for (const char* chk : {"1,22\r\n", "1,24\r\n"}) {
    TempFolder tmp;
    TempFolder::write("master.dat", "\"diet\"\r\n");
    TempFolder::write("chk.s", chk);
    TempFolder::write("diet.mfl", wholeRecords(2) + Stray);
    mw::HeadlessConsole con;
    con.press("n");
    con.press("x");  // the note
    std::vector<int> errors;
    std::string noteRow;
    std::vector<std::string> started;
    mw::ProgramFrame frame =
        mw::WorkerFrame([&](mw::Console&, const std::string& name) { started.push_back(name); });
    frame.errorScreen = [&](mw::Console& c, int n) {
      noteRow = c.screen().text(11, 19, 44);
      errors.push_back(n);
    };
    mw::RunProgram(con, frame);
    EXPECT_EQ(errors, std::vector<int>{62}) << chk;
    EXPECT_EQ(noteRow, "it ends in 60 stray bytes, part of a record.") << chk;
    EXPECT_EQ(started, std::vector<std::string>{"mwmenu"}) << chk;
    EXPECT_EQ(TempFolder::read("diet.mfl"), wholeRecords(2) + Stray) << chk;
    EXPECT_FALSE(mw::fileExists("diet.mfl.partial")) << chk;
  }
}

// The sorts, asked for after N (review goes on without the cut), refuse in
// the same words rather than sort a file that ends in part of a record.
TEST(StrayBytes, TheSortsRefuseAFileEndingInPartOfARecord) {
  TempFolder tmp;
  TempFolder::write("diet.mfl", wholeRecords(3) + Stray);
  for (int way = 0; way < 2; ++way) {
    mw::HeadlessConsole con;
    con.press(way == 0 ? "y" : "s");
    try {
      mw::DataSet diet("diet");
      if (way == 0) mw::OfferMealSort(con, diet, mw::SortPlatform::system());
      else mw::SortAdvice(con, diet);
      ADD_FAILURE() << "sorted";
    } catch (const mw::Error& e) {
      EXPECT_EQ(e.number(), 62);
      EXPECT_EQ(e.note(), mw::strayBytesNote("diet.mfl", 60));
    }
    EXPECT_EQ(TempFolder::read("diet.mfl"), wholeRecords(3) + Stray);
  }
}

}  // namespace
