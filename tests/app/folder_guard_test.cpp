// The first program to hold the folder finishes a change a run that is gone
// cut short, and says so; with nothing found it says nothing.
#include "app/folder_guard.h"

#include <gtest/gtest.h>

#include "store/file_change.h"
#include "store/files.h"
#include "support/temp_folder.h"
#include "terminal/headless_console.h"

namespace {

using mwtest::TempFolder;

// Stands for a folder already held by this program, the state in which EnterDataFolder may finish
// a change; no lock is taken here.
mw::FolderHold heldHere() {
  mw::FolderHold hold;
  hold.held = true;
  return hold;
}

TEST(EnterDataFolder, AChangeCutShortIsFinishedAndTheUserIsTold) {
  TempFolder tf;
  TempFolder::write("diet.hfl", "old items");
  TempFolder::write("diet.dsc", "old names");
  // A type of its own, so that EXPECT_THROW cannot mistake a real failure of the change for the
  // staged stop.
  struct Kill {};
  mw::FileChange change;
  change.put("diet.hfl", "new items").put("diet.dsc", "new names");
  // Throws at a count of 0 renamed files, which leaves both files of the change to be finished by
  // EnterDataFolder.
  EXPECT_THROW(change.make([](std::size_t renamed) {
    if (renamed == 0) throw Kill{};
  }),
               Kill);

  mw::HeadlessConsole con;
  con.press("x");
  EXPECT_TRUE(mw::EnterDataFolder(con, heldHere()));
  EXPECT_EQ(con.keysLeft(), 0u) << "the box waits for a key";
  EXPECT_EQ(con.text(10, 19, 37), "A change cut short when Mealwise last");
  EXPECT_EQ(con.text(11, 19, 30), "stopped has now been finished:");
  EXPECT_EQ(con.text(12, 19, 19), "diet.hfl, diet.dsc.");
  EXPECT_EQ(TempFolder::read("diet.dsc"), "new names");
  // The intent file must be gone, or the next start would find the same change again.
  EXPECT_FALSE(mw::fileExists(mw::FileChangeIntent));
}

TEST(EnterDataFolder, NothingFoundIsNothingSaid) {
  TempFolder tf;
  TempFolder::write("diet.hfl", "items");
  mw::HeadlessConsole con;
  EXPECT_TRUE(mw::EnterDataFolder(con, heldHere()));
  // Reads the columns where the box of the test above has its first line.
  EXPECT_EQ(con.text(10, 19, 37), std::string(37, ' '));
}

}  // namespace
