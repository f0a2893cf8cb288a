// A change of several files cut short anywhere is finished or left whole by
// the next start; the in-memory disk stages the faults (a full disk, a
// rename refused half way), the real one the links.
#include "store/file_change.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/error.h"
#include "platform/memory_disk.h"
#include "platform/program.h"
#include "platform/temp_names.h"
#include "store/files.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using mwtest::errorOf;
using mwtest::TempFolder;

// A run that is gone: an id above the kernel's largest.
constexpr long Dead = 999999999;

struct Folder {
  mw::MemoryDisk memory;
  mw::UseDisk use{memory};
  Folder() {
    memory.files["diet.hfl"] = "old items";
    memory.files["diet.dsc"] = "old names";
    memory.files["diet.mfl"] = "meals";
  }
  mw::FileChange change() {
    mw::FileChange c;
    c.put("diet.hfl", "new items!").put("diet.dsc", "new names!");
    return c;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [name, bytes] : memory.files) out.push_back(name);
    return out;
  }
};

const std::vector<std::string> Untouched = {"diet.dsc", "diet.hfl", "diet.mfl"};
// The renames that go through before the second file's: the intent's own
// and the first file's.
constexpr long IntentAndFirst = 2;

TEST(FileChange, RenamesEveryFileAndLeavesNothingElse) {
  Folder f;
  f.change().make();
  EXPECT_EQ(f.memory.files["diet.hfl"], "new items!");
  EXPECT_EQ(f.memory.files["diet.dsc"], "new names!");
  EXPECT_EQ(f.names(), Untouched);
  EXPECT_TRUE(mw::RecoverFileChanges(mw::processId()).empty());
}

// A failure before the intent is in place: a full disk while staging, or
// the intent's own rename refused.
TEST(FileChange, AFailureBeforeTheIntentLeavesEveryOldFile) {
  struct Case {
    const char* what;
    std::uint64_t freeBytes;
    long renamesLeft;
    int error;
  };
  const Case cases[] = {
      {"the first new file fits, the second does not", 12, -1, mw::err::DiskFull},
      {"the intent cannot be put in place", UINT64_MAX / 2, 0, mw::err::PathAccess},
  };
  for (const Case& c : cases) {
    Folder f;
    f.memory.freeBytes = c.freeBytes;
    f.memory.renamesLeft = c.renamesLeft;
    EXPECT_EQ(errorOf([&] { f.change().make(); }), c.error) << c.what;
    EXPECT_EQ(f.memory.files["diet.hfl"], "old items") << c.what;
    EXPECT_EQ(f.memory.files["diet.dsc"], "old names") << c.what;
    EXPECT_EQ(f.names(), Untouched) << c.what;
  }
}

// The second rename refused: .hfl is new, .dsc old, the intent says so.
TEST(FileChange, ARenameRefusedHalfWayIsFinishedByTheNextStart) {
  Folder f;
  f.memory.renamesLeft = IntentAndFirst;
  EXPECT_EQ(errorOf([&] { f.change().make(); }), mw::err::PathAccess);
  EXPECT_EQ(f.memory.files["diet.hfl"], "new items!");
  EXPECT_EQ(f.memory.files["diet.dsc"], "old names");
  EXPECT_TRUE(f.memory.exists(mw::FileChangeIntent));

  f.memory.renamesLeft = -1;
  const mw::FileRecovery found = mw::RecoverFileChanges(mw::processId());
  EXPECT_EQ(found.finished, (std::vector<std::string>{"diet.hfl", "diet.dsc"}));
  EXPECT_EQ(f.memory.files["diet.dsc"], "new names!");
  EXPECT_EQ(f.names(), Untouched);
  const std::vector<std::string> told = found.message();
  ASSERT_GE(told.size(), 3u);
  EXPECT_EQ(told[1], "stopped has now been finished:");
  EXPECT_EQ(told[2], "diet.hfl, diet.dsc.");
  for (const auto& line : told) EXPECT_LE(line.size(), 46u) << line;
  EXPECT_TRUE(mw::RecoverFileChanges(mw::processId()).empty()) << "found once only";
}

TEST(FileChange, TheNextChangeOfTheSameRunFinishesTheOneCutShortFirst) {
  Folder f;
  f.memory.renamesLeft = IntentAndFirst;
  EXPECT_NE(errorOf([&] { f.change().make(); }), 0);
  f.memory.renamesLeft = -1;
  mw::changeFile("diet.mfl", "more meals");
  EXPECT_EQ(f.memory.files["diet.dsc"], "new names!");
  EXPECT_EQ(f.memory.files["diet.mfl"], "more meals");
  EXPECT_EQ(f.names(), Untouched);
}

TEST(FileChange, WhatCannotBeFinishedIsLeftAndSaid) {
  struct Case {
    const char* what;
    std::function<void(mw::MemoryDisk&)> spoil;
    std::string why;
  };
  const Case cases[] = {
      {"the old .dsc replaced meanwhile", [](mw::MemoryDisk& m) { m.files["diet.dsc"] = "other names"; },
       "diet.dsc has changed since."},
      {"a new file cut short", [](mw::MemoryDisk& m) {
         for (auto& [name, bytes] : m.files)
           if (name.starts_with(".diet.dsc.new-")) bytes.resize(3);
       },
       "the new diet.dsc is not complete."},
      {"a damaged intent", [](mw::MemoryDisk& m) { m.files[mw::FileChangeIntent].resize(30); },
       "its record mealwise.chg is damaged."},
  };
  for (const Case& c : cases) {
    Folder f;
    f.memory.renamesLeft = IntentAndFirst;
    EXPECT_NE(errorOf([&] { f.change().make(); }), 0);
    f.memory.renamesLeft = -1;
    c.spoil(f.memory);
    const std::string dsc = f.memory.files["diet.dsc"];
    const mw::FileRecovery found = mw::RecoverFileChanges(mw::processId());
    EXPECT_TRUE(found.finished.empty()) << c.what;
    EXPECT_FALSE(found.leftAsTheyWere.empty()) << c.what;
    EXPECT_EQ(found.why, c.why) << c.what;
    EXPECT_EQ(found.message().at(1), "stopped could not be finished:") << c.what;
    EXPECT_EQ(f.memory.files["diet.dsc"], dsc) << c.what << ": nothing is renamed over it";
    if (c.why.starts_with("its record")) {
      // Kept aside: the file the box tells the user to look at.
      EXPECT_EQ(found.leftAsTheyWere, std::vector<std::string>{mw::DamagedFileChangeIntent});
      EXPECT_EQ(f.memory.files[mw::DamagedFileChangeIntent].size(), 30u);
      f.memory.files.erase(mw::DamagedFileChangeIntent);
    }
    EXPECT_EQ(f.names(), Untouched) << c.what;
  }
}

// The disk refuses the renames at the start too: the intent and its staged
// file stay for a later start, and every change waits for it.
TEST(FileChange, ARecoveryThatFailsKeepsTheIntentAndSaysSo) {
  Folder f;
  f.memory.renamesLeft = IntentAndFirst;
  EXPECT_NE(errorOf([&] { f.change().make(); }), 0);
  f.memory.renamesLeft = 0;
  const mw::FileRecovery found = mw::RecoverFileChanges(mw::processId());
  EXPECT_EQ(found.why, "error 75 stopped it; it is kept.");
  EXPECT_EQ(found.message().at(1), "stopped could not be finished:");
  EXPECT_TRUE(f.memory.exists(mw::FileChangeIntent));
  EXPECT_EQ(f.names().size(), Untouched.size() + 2) << "the intent and the staged .dsc stay";
  EXPECT_EQ(errorOf([] { mw::changeFile("diet.mfl", "more"); }), mw::err::PathAccess);
  f.memory.renamesLeft = -1;
  EXPECT_EQ(mw::RecoverFileChanges(mw::processId()).finished, (std::vector<std::string>{"diet.hfl", "diet.dsc"}));
  EXPECT_EQ(f.memory.files["diet.dsc"], "new names!");
  EXPECT_EQ(f.names(), Untouched);
}

// Staged files without an intent: a run cut short before its intent was
// whole, or one whose single rename never came.
TEST(FileChange, StagedFilesWithoutAnIntentGoAndNothingIsSaid) {
  Folder f;
  f.memory.files[mw::rewriteTempPrefix("diet.hfl", Dead) + "a1b2c3"] = "half";
  f.memory.files["." + mw::FileChangeIntent + ".new-" + std::to_string(Dead) + "-x1y2z3"] = "mealwise";
  f.memory.files[mw::rewriteTempPrefix("diet.mfl", 1) + "a1b2c3"] = "a live run's";
  const mw::FileRecovery found = mw::RecoverFileChanges(mw::processId());
  EXPECT_TRUE(found.empty());
  EXPECT_TRUE(found.message().empty());
  std::vector<std::string> left = Untouched;
  left.insert(left.begin(), mw::rewriteTempPrefix("diet.mfl", 1) + "a1b2c3");
  EXPECT_EQ(f.names(), left);
  EXPECT_EQ(f.memory.files["diet.hfl"], "old items");
}

// A file of the change that is a link: its target gets the new content,
// staged beside it, and the link stays; a kill between the renames is
// finished there too.
TEST(FileChange, ALinkedFileIsChangedAtItsTarget) {
  TempFolder tf;
  fs::create_directories("away");
  fs::create_directories("data");
  TempFolder::write("away/diet.hfl", "old items");
  fs::current_path("data");
  fs::create_symlink("../away/diet.hfl", "diet.hfl");
  TempFolder::write("diet.dsc", "old names");
  TempFolder::write("../away/" + mw::rewriteTempPrefix("diet.hfl", Dead) + "q1w2e3", "dead run's");

  struct PowerCut {};
  mw::FileChange change;
  change.put("diet.hfl", "new items").put("diet.dsc", "new names");
  EXPECT_THROW(change.make([](std::size_t i) {
    if (i == 0) throw PowerCut{};
  }),
               PowerCut);
  EXPECT_EQ(TempFolder::read("diet.dsc"), "old names");
  EXPECT_EQ(TempFolder::read("../away/diet.hfl"), "new items");

  const mw::FileRecovery found = mw::RecoverFileChanges(mw::processId());
  EXPECT_EQ(found.finished, (std::vector<std::string>{"../away/diet.hfl", "diet.dsc"}));
  EXPECT_TRUE(fs::is_symlink("diet.hfl"));
  EXPECT_EQ(TempFolder::read("diet.hfl"), "new items");
  EXPECT_EQ(TempFolder::read("diet.dsc"), "new names");
  std::vector<std::string> here, away;
  for (const auto& e : fs::directory_iterator(".")) here.push_back(e.path().filename().string());
  for (const auto& e : fs::directory_iterator("../away")) away.push_back(e.path().filename().string());
  std::sort(here.begin(), here.end());
  EXPECT_EQ(here, (std::vector<std::string>{"diet.dsc", "diet.hfl"}));
  EXPECT_EQ(away, (std::vector<std::string>{"diet.hfl"}));
  fs::current_path(tf.path());
}

}  // namespace
