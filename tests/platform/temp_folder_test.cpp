/*
 * Checks that makeTempFolder creates a new, empty folder under the given parent, open to its owner
 * alone and named by the prefix and a varying end, and that it answers an empty string when the
 * parent is unusable.
 */
#include "platform/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(MakeTempFolder, MakesAFreshPrivateFolderOrAnswersEmpty) {
  mwtest::TempFolder tf;
  const std::string parent = tf.path().string();
  const std::string a = mw::makeTempFolder(parent, "mealwise-sort-");
  const std::string b = mw::makeTempFolder(parent, "mealwise-sort-");
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b);  // a second one never meets the first
  EXPECT_EQ(fs::path(a).parent_path(), tf.path());
  EXPECT_EQ(fs::path(a).filename().string().rfind("mealwise-sort-", 0), 0u);
  // The prefix has 14 characters, so with six more the name has 20.
  EXPECT_EQ(fs::path(a).filename().string().size(), std::string("mealwise-sort-").size() + 6);
  struct stat st {};
  ASSERT_EQ(::stat(a.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(fs::is_empty(a));

  EXPECT_EQ(mw::makeTempFolder(parent + "/missing", "x-"), "");
  // Here the parent path exists but is a file, unlike the missing one above.
  mwtest::TempFolder::write("plain", "a file, not a folder");
  EXPECT_EQ(mw::makeTempFolder(parent + "/plain", "x-"), "");
}

}  // namespace
