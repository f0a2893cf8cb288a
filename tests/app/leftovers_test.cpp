/*
 * Fills a data folder, a RAM folder and a folder behind a link with files of dead, live and own
 * process ids, runs RemoveDeadLeftovers once, and checks file by file what stays. A name marked
 * with a live id stays, while one marked with the caller's own id goes like a dead one's.
 */
#include "app/leftovers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/temp_names.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using mwtest::TempFolder;

// Process 1 is always running; an id above the kernel's largest never is.
constexpr long Live = 1, Dead = 999999999, Own = 4242;

TEST(Leftovers, DeadRunsFilesGoLiveRunsAndTheUsersStay) {
  TempFolder tf;
  const fs::path ram = tf.path() / "ram";
  const fs::path away = tf.path() / "away";
  fs::create_directories(ram);
  fs::create_directories(away);
  fs::create_directories("data");
  // The entries without a folder are relative names, so they are written, swept and checked in
  // this folder.
  fs::current_path("data");
  struct Entry {
    fs::path file;
    bool stays;
  };
  const std::vector<Entry> entries = {
      {"diet.mfl", true},
      {"diet.hfl", true},
      {"DIET.TMP", false},  // the sort's copy of diet.mfl
      {"OTHER.TMP", true},  // no other.mfl: not the sort's
      {"mealtemp.tmp", false},
      {"filelist.tmp", false},
      {"filedata.lst", true},
      {"diet.hfl.new", false},
      {"diet.dsc.new", false},
      {"notes.new", true},
      {mw::rewriteTempPrefix("diet.mfl", Dead) + "a1b2c3", false},
      {mw::rewriteTempPrefix("diet.mfl", Own) + "a1b2c3", false},
      {mw::rewriteTempPrefix("diet.mfl", Live) + "a1b2c3", true},
      {".diet.mfl.new-Xy12zz", false},  // unmarked, from before marks
      {away / "far.mfl", true},
      {away / (mw::rewriteTempPrefix("far.mfl", Dead) + "q1w2e3"), false},
      {away / (mw::rewriteTempPrefix("far.mfl", Live) + "q1w2e3"), true},
      {away / (mw::rewriteTempPrefix("other", Dead) + "q1w2e3"), true},  // not of a linked file
      {ram / (mw::sortRamFolderPrefix(Dead) + "r4t5y6") / "diet.mfl", false},
      {ram / (mw::sortRamFolderPrefix(Own) + "r4t5y6") / "diet.mfl", false},
      {ram / (mw::sortRamFolderPrefix(Live) + "r4t5y6") / "diet.mfl", true},
      {ram / "mealwise-sort-u7i8o9" / "diet.mfl", true},  // unmarked: it cannot be told
      {ram / "someone-else" / "x", true},
  };
  for (const Entry& e : entries) {
    // A bare name has no parent, and create_directories fails on an empty path.
    if (e.file.has_parent_path()) fs::create_directories(e.file.parent_path());
    TempFolder::write(e.file.string(), "x");
  }
  // The link is what brings the away folder into the sweep: dead rewrites of far.mfl go there,
  // beside the link's target, while those of other, which no link names, stay.
  fs::create_symlink(away / "far.mfl", "far.mfl");

  mw::RemoveDeadLeftovers(ram.string(), Own);
  for (const Entry& e : entries) EXPECT_EQ(fs::exists(e.file), e.stays) << e.file;
  for (const Entry& e : entries) {
    // Picks the entries exactly one folder below ram, where the emptied folder has to go as well
    // as the file.
    if (!e.stays && e.file.parent_path().parent_path() == ram) {
      EXPECT_FALSE(fs::exists(e.file.parent_path())) << "the sort's whole folder goes";
    }
  }
  // is_symlink looks at the link itself, where exists would follow it to its target.
  EXPECT_TRUE(fs::is_symlink("far.mfl"));
  // Steps out of the data folder before tf is destroyed.
  fs::current_path(tf.path());
}

}  // namespace
