/*
 * Puts three questions to the platform layer against the real file system: how much the files
 * matching a pattern hold, what the current folder is, and where a memory-backed folder lies. The
 * first two work inside a TempFolder, which becomes the current folder, so bare names land in it.
 * The third asks the machine as it stands and is skipped where there is none.
 */
#include "platform/disk.h"

#include <gtest/gtest.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace {

using mwtest::TempFolder;

TEST(MatchingFilesSize, SumsTheOrdinaryFilesThatMatch) {
  TempFolder tf;
  TempFolder::write("diet.mfl", std::string(254, 'x'));
  TempFolder::write("work.mfl", std::string(127, 'x'));
  TempFolder::write("diet.dsc", std::string(26, 'x'));
  TempFolder::write("a*b", std::string(3, 'x'));
  // The name matches *.mfl, but a folder adds nothing: that pattern gives 254 + 127 = 381.
  std::filesystem::create_directory("dir.mfl");
  struct Case {
    std::string pattern;
    std::uint64_t size;
  } cases[] = {
      {"diet.mfl", 254},
      {"*.mfl", 381},
      {"diet.*", 280},
      {"missing.mfl", 0},
      {"", 0},
      {std::string(65, '?'), 0},
      {mw::LiteralPattern("a*b"), 3},
      {"a*b", 3},
      {mw::LiteralPattern("*.mfl"), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(mw::MatchingFilesSize(c.pattern), c.size) << c.pattern;
}

TEST(CurrentFolder, GivesTheWholePathEvenPastAFirstGuessOrADotWhenGone) {
  TempFolder tf;
  // Three names of 120 letters and two slashes make 362 characters, before the temporary folder's
  // own path is added.
  const std::string deep = std::string(120, 'd') + "/" + std::string(120, 'e') + "/" + std::string(120, 'f');
  std::filesystem::create_directories(deep);
  std::filesystem::current_path(deep);
  EXPECT_EQ(mw::CurrentFolder(), (tf.path() / deep).string());
  // Removes just the innermost folder, which is the current one, so no path leads to it any more.
  std::filesystem::remove(tf.path() / deep);
  EXPECT_EQ(mw::CurrentFolder(), ".");
}

TEST(FindRamDisk, AnswersAWritableMemoryFileSystemOrNone) {
  const std::string ram = mw::FindRamDisk();
  if (ram.empty()) GTEST_SKIP() << "no memory-backed file system here";
  struct statfs st {};
  ASSERT_EQ(::statfs(ram.c_str(), &st), 0);
  EXPECT_EQ(st.f_type, 0x01021994);  // tmpfs
  EXPECT_EQ(::access(ram.c_str(), W_OK), 0);
  EXPECT_NE(ram.rfind("/proc", 0), 0u);
  EXPECT_NE(ram.rfind("/sys", 0), 0u);
}

}  // namespace
