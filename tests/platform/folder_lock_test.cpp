#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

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

// The names and bytes of every file of the current folder, links as links.
std::string folderListing() {
  std::string out;
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(".")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) {
    out += n + ":";
    if (std::filesystem::is_symlink(n)) out += "->" + std::filesystem::read_symlink(n).string();
    else if (std::filesystem::is_regular_file(n)) out += TempFolder::read(n);
    else out += "(other)";
    out += "\n";
  }
  return out;
}

// A lock that cannot be had is never taken for one: each case is refused
// with its reason, holds nothing, and leaves the folder (and whatever a link
// points at) byte for byte as it was.
TEST(FolderLock, LockFileThatCannotBeHeldIsRefusedWithItsReason) {
  TempFolder elsewhere;
  const std::string target = (elsewhere.path() / "precious.txt").string();
  TempFolder::write(target, "keep me\n");
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* failure;
  } cases[] = {
      {"a directory", [] { std::filesystem::create_directory(mw::FolderLockFile); }, "is a directory"},
      {"a link to a file elsewhere", [&] { std::filesystem::create_symlink(target, mw::FolderLockFile); },
       "is a symbolic link"},
      {"a dangling link", [] { std::filesystem::create_symlink("nowhere/x", mw::FolderLockFile); },
       "is a symbolic link"},
      {"a fifo", [] { ASSERT_EQ(::mkfifo(mw::FolderLockFile.c_str(), 0644), 0); }, "is not a regular file"},
      {"a hard link", [&] { std::filesystem::create_hard_link(target, mw::FolderLockFile); },
       "has another name (a hard link)"},
  };
  for (const Case& c : cases) {
    TempFolder tf;
    c.make();
    const std::string before = folderListing();
    const mw::FolderHold h = secondSuite();
    EXPECT_FALSE(h.held) << c.what;
    EXPECT_EQ(h.failure, c.failure) << c.what;
    EXPECT_EQ(folderListing(), before) << c.what;
    EXPECT_EQ(TempFolder::read(target), "keep me\n") << c.what;
  }
}

// As an ordinary user (a test run as root drops to nobody in a child, since
// root may write anything): a read-only lock file, and a folder where none
// can be made, are refusals, not holds.
TEST(FolderLock, ReadOnlyLockFileOrFolderIsRefusedForAnOrdinaryUser) {
  struct Case {
    const char* what;
    bool lockFile;
  } cases[] = {{"a read-only lock file", true}, {"a read-only folder", false}};
  for (const Case& c : cases) {
    TempFolder tf;
    if (c.lockFile) {
      TempFolder::write(mw::FolderLockFile, "");
      ::chmod(mw::FolderLockFile.c_str(), 0444);
    }
    ::chmod(".", 0555);
    const std::string before = folderListing();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
      ::unsetenv("MW_FOLDER_LOCK");
      const mw::FolderHold h = mw::holdDataFolder();
      ::_exit(!h.held && h.failure == "cannot be written (permission denied)" ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(".", 0755);
    ASSERT_TRUE(WIFEXITED(status)) << c.what;
    EXPECT_EQ(WEXITSTATUS(status), 0) << c.what << ": not refused with its reason";
    EXPECT_EQ(folderListing(), before) << c.what;
  }
}

// A file system without locks (flock says ENOLCK, as some network and
// user-space file systems do) is a refusal too, not a hold of nothing.
TEST(FolderLock, FileSystemWithoutLocksIsRefused) {
  TempFolder tf;
  mw::useLockCall([](int) {
    errno = ENOLCK;
    return -1;
  });
  const mw::FolderHold h = secondSuite();
  mw::useLockCall(nullptr);
  EXPECT_FALSE(h.held);
  EXPECT_EQ(h.failure, "cannot be locked: the file system has no locks");
  EXPECT_FALSE(std::filesystem::exists(mw::FolderLockFile)) << "the lock file made for it is gone again";
  EXPECT_EQ(mw::folderLockFailureText(h),
            "Mealwise cannot lock this folder: mealwise.lck cannot be locked: the file system has no locks");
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
