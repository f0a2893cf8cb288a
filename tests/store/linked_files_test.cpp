// A data file that is a symbolic link (the diary kept on another disk, say)
// is rewritten at its target: the link stays, the file it points to gets the
// new content, and no temporary file stays on either side.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "store/files.h"
#include "store/food_bank.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using mwtest::TempFolder;

// Gives bare names, links and folders included. They are sorted because a directory iterator
// promises no order, and the callers compare whole lists.
std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(LinkedFiles, EveryRewriteGoesToTheTargetAndKeepsTheLink) {
  struct Case {
    const char* what;
    std::function<void()> rewrite;
    std::string content;
  };
  // Each way of rewriting acts on the link's name. The first three replace the content; the last
  // writes record 1 of length 4, so only the first four bytes of "old lines" change and
  // "abcdlines" is left.
  const Case cases[] = {
      {"atomic rewrite", [] { mw::writeFileAtomic("diet.mfl", "new bytes"); }, "new bytes"},
      {"replace by a finished file",
       [] {
         TempFolder::write("mealtemp.tmp", "kept lines");
         mw::replaceFile("mealtemp.tmp", "diet.mfl");
       },
       "kept lines"},
      {"copy over it",
       [] {
         TempFolder::write("other.mfl", "copied");
         mw::copyFile("other.mfl", "diet.mfl");
       },
       "copied"},
      {"record write in place",
       [] {
         mw::RecordFile f("diet.mfl", 4);
         f.write(1, "abcd");
       },
       "abcdlines"},
  };
  for (const Case& c : cases) {
    for (const bool chain : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (chain ? ", through two links" : ""));
      TempFolder tf;
      fs::create_directories("away");
      fs::create_directories("data");
      TempFolder::write("away/real.mfl", "old lines");
      if (chain) {
        fs::create_symlink("real.mfl", "away/middle.mfl");
        // A relative link is resolved from the folder that holds it, not from the working folder:
        // this one goes up from data into away, and middle.mfl then finds real.mfl beside itself.
        fs::create_symlink("../away/middle.mfl", "data/diet.mfl");
      } else {
        fs::create_symlink("../away/real.mfl", "data/diet.mfl");
      }
      // Works from data, so the link and its target lie in different folders and a temporary file
      // left in either can be told apart.
      fs::current_path("data");
      c.rewrite();
      // is_symlink looks at the name itself without following it, so a rename that put a plain
      // file in the link's place would fail here.
      EXPECT_TRUE(fs::is_symlink("diet.mfl"));
      EXPECT_EQ(TempFolder::read("../away/real.mfl"), c.content);
      if (chain) {
        EXPECT_TRUE(fs::is_symlink("../away/middle.mfl"));
      }
      EXPECT_FALSE(fs::exists("mealtemp.tmp"));
      std::vector<std::string> away = {"real.mfl"};
      // Goes in front because filesIn sorts and "middle.mfl" comes before "real.mfl".
      if (chain) away.insert(away.begin(), "middle.mfl");
      EXPECT_EQ(filesIn("../away"), away) << "no temporary file beside the target";
      // Leaves data again, so that the working folder is the temporary folder's own root when tf
      // goes out of scope.
      fs::current_path(tf.path());
    }
  }
}

// Both files of a food bank kept elsewhere: a save rewrites both targets.
TEST(LinkedFiles, FoodBankSaveKeepsBothLinks) {
  TempFolder tf;
  fs::create_directories("away");
  TempFolder::write("away/d.hfl", "");
  TempFolder::write("away/d.dsc", "");
  fs::create_symlink("away/d.hfl", "diet.hfl");
  fs::create_symlink("away/d.dsc", "diet.dsc");
  mw::FoodBank bank("diet");
  mw::FoodItemRecord apple;
  apple.set(mw::FoodItemRecord::ItemName, "Apple");
  apple.set(mw::FoodItemRecord::ServingSize, "1");
  bank.add(apple);
  EXPECT_TRUE(fs::is_symlink("diet.hfl"));
  EXPECT_TRUE(fs::is_symlink("diet.dsc"));
  // The bank began empty, so after one add the target holds exactly that record's bytes. The names
  // file gets its entry in the same save.
  EXPECT_EQ(TempFolder::read("away/d.hfl"), apple.bytes());
  EXPECT_EQ(TempFolder::read("away/d.dsc").substr(0, 5), "Apple");
  EXPECT_EQ(filesIn("away"), (std::vector<std::string>{"d.dsc", "d.hfl"}));
  EXPECT_EQ(filesIn("."), (std::vector<std::string>{"away", "diet.dsc", "diet.hfl"}));
}

}  // namespace
