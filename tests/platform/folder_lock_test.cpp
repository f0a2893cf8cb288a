#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "app/folder_guard.h"
#include "support/temp_folder.h"
#include "terminal/headless_console.h"

namespace {

using mwtest::TempFolder;

// A second suite in the same folder, as far as one process can be one: the
// hand-over from a program that started it is forgotten, so it opens the
// lock file afresh, as another process would.
mw::FolderHold secondSuite() {
  const std::string handed = std::getenv("MW_FOLDER_LOCK") ? std::getenv("MW_FOLDER_LOCK") : "";
  ::unsetenv("MW_FOLDER_LOCK");
  mw::FolderHold h = mw::holdDataFolder();
  if (!handed.empty()) ::setenv("MW_FOLDER_LOCK", handed.c_str(), 1);
  return h;
}

TEST(FolderLock, SecondSuiteIsRefusedWithTheHoldersIdUntilTheFirstEnds) {
  TempFolder tf;
  const mw::FolderHold first = mw::holdDataFolder();
  EXPECT_TRUE(first.held);
  const std::string pid = std::to_string(static_cast<long>(::getpid()));
  EXPECT_EQ(TempFolder::read(mw::FolderLockFile), pid + "\n");

  const mw::FolderHold second = secondSuite();
  EXPECT_FALSE(second.held);
  EXPECT_EQ(second.holder, ::getpid());
  EXPECT_EQ(TempFolder::read(mw::FolderLockFile), pid + "\n") << "the refused one writes nothing";

  // The next program of the first suite finds the hold handed to it.
  EXPECT_TRUE(mw::holdDataFolder().held);

  mw::releaseDataFolder();
  EXPECT_TRUE(secondSuite().held);
  mw::releaseDataFolder();
}

// A lock file left by a process that is gone (killed, power cut) holds no
// lock: it is taken over and gets the new id.
TEST(FolderLock, StaleLockFileIsTakenOver) {
  TempFolder tf;
  TempFolder::write(mw::FolderLockFile, "999999\n");
  const mw::FolderHold h = mw::holdDataFolder();
  EXPECT_TRUE(h.held);
  EXPECT_EQ(TempFolder::read(mw::FolderLockFile), std::to_string(static_cast<long>(::getpid())) + "\n");
  mw::releaseDataFolder();
}

// A hand-over that names a descriptor of something else, or the lock of
// another folder, is not a hold of this one.
TEST(FolderLock, HandOverOfAnotherFolderDoesNotCount) {
  TempFolder other;
  ASSERT_TRUE(mw::holdDataFolder().held);
  {
    TempFolder here;
    // Still handed over (as after an exec), but for the other folder: this
    // one is free, so it is held afresh.
    EXPECT_TRUE(mw::holdDataFolder().held);
    EXPECT_EQ(TempFolder::read(mw::FolderLockFile), std::to_string(static_cast<long>(::getpid())) + "\n");
    ::setenv("MW_FOLDER_LOCK", "1", 1);  // standard output is no lock
    EXPECT_FALSE(mw::holdDataFolder().held) << "a hand-over of standard output counts for nothing";
    mw::releaseDataFolder();
  }
}

TEST(FolderLock, RefusalNamesTheProcessAndWaitsForAKey) {
  struct Case {
    long holder;
    const char* line;
  } cases[] = {{4321, "(process 4321)."}, {0, "(in another process)."}};
  for (const Case& c : cases) {
    mw::HeadlessConsole con;
    con.press("x");
    mw::ShowFolderInUse(con, c.holder);
    EXPECT_EQ(con.keysLeft(), 0u);
    EXPECT_EQ(con.text(11, 19, 39), "Mealwise is already open in this folder");
    EXPECT_EQ(con.text(12, 19, static_cast<int>(std::string(c.line).size())), c.line);
    EXPECT_EQ(con.text(17, 19, 21), "Press a key to leave.");
  }
}

}  // namespace
