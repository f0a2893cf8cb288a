// A meal file kept elsewhere through a symbolic link keeps receiving the
// diary: the sort (each of its ways) and the deletion pass rewrite the file
// the link points to, and the link stays.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/meal_deletion.h"
#include "diary/sortfile.h"
#include "store/meal_file.h"
#include "support/temp_folder.h"
#include "terminal/headless_console.h"

namespace {

namespace fs = std::filesystem;
using mwtest::TempFolder;

// The date fills the first eight bytes, the part that the sort and the deletion pass below
// compare; the tag behind it shows which record ended up where.
std::string line(const std::string& date, char tag) {
  std::string r = date + std::string(1, tag);
  r.resize(127, '.');
  return r;
}

const std::string Unsorted = line("03/01/95", 'c') + line("01/01/95", 'a') + line("02/01/95", 'b');
const std::string Sorted = line("01/01/95", 'a') + line("02/01/95", 'b') + line("03/01/95", 'c');

// The data folder with diet.mfl linked to ../away/diary.mfl.
struct LinkedFolder {
  LinkedFolder() {
    fs::create_directories("away");
    fs::create_directories("data");
    TempFolder::write("away/diary.mfl", Unsorted);
    // A relative link target is resolved from the folder holding the link, hence the "../"
    // although the current folder is still the one above.
    fs::create_symlink("../away/diary.mfl", "data/diet.mfl");
    fs::current_path("data");
  }
  // This body runs before tf is destroyed, so the current folder is out of "data" by the time the
  // temporary folder goes.
  ~LinkedFolder() { fs::current_path(tf.path()); }
  void expectLinkedTo(const std::string& content) const {
    EXPECT_TRUE(fs::is_symlink("diet.mfl"));
    EXPECT_EQ(TempFolder::read("../away/diary.mfl"), content);
    std::vector<std::string> here, away;
    for (const auto& e : fs::directory_iterator(".")) here.push_back(e.path().filename().string());
    for (const auto& e : fs::directory_iterator("../away")) away.push_back(e.path().filename().string());
    EXPECT_EQ(here, std::vector<std::string>{"diet.mfl"}) << "the sort's copy or mealtemp.tmp stayed";
    EXPECT_EQ(away, std::vector<std::string>{"diary.mfl"});
  }
  TempFolder tf;
};

TEST(LinkedMealFile, EachWayOfTheSortWritesThroughTheLink) {
  struct Case {
    const char* way;
    const char* keys;  // the answer to "use the disk?"
    bool noRoom, ram;
  };
  for (const Case& c : {Case{"in memory", "", false, false}, Case{"on disk", "Y", true, false},
                        Case{"on the RAM disk", "Y", true, true}}) {
    SCOPED_TRACE(c.way);
    LinkedFolder folder;
    fs::create_directories(folder.tf.path() / "ram");
    mw::SortPlatform p = mw::SortPlatform::system();
    const std::string ram = (folder.tf.path() / "ram").string();
    p.ramDiskFolder = [&] { return c.ram ? ram : std::string(); };
    // The ram folder lies in the same temporary folder as the data, so the platform is told that
    // the two are apart.
    p.sharesFileSystem = [](const std::string&, const std::string&) { return false; };
    if (c.noRoom) {
      auto real = p.freeSpace;
      // Only the current folder reports no room. The earlier function is captured by value, since
      // a call through p.freeSpace would come back to this lambda.
      p.freeSpace = [real](const std::string& f) { return f == "." ? std::uint64_t{0} : real(f); };
    }
    mw::HeadlessConsole con;
    con.type(c.keys);
    bool sorted = false;
    mw::SORTFILE(con, "diet.mfl", 1, 8, 127, sorted, p);
    EXPECT_TRUE(sorted);
    folder.expectLinkedTo(Sorted);
    // Holds for the ways that never needed the folder too; the RAM disk way must clear its copy.
    EXPECT_TRUE(fs::is_empty(ram));
  }
}

TEST(LinkedMealFile, DeletionPassWritesThroughTheLink) {
  LinkedFolder folder;
  mw::MealFile meals("diet.mfl");
  mw::RewriteMealFile(
      meals, [](long, std::string_view r) { return r.substr(0, 8) != "01/01/95"; }, [](long, long) {});
  // The kept records stay in file order, c before b: the pass deletes but does not sort.
  folder.expectLinkedTo(line("03/01/95", 'c') + line("02/01/95", 'b'));
}

}  // namespace
