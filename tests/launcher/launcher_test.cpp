/*
 * Runs tables of cases through the launcher's choice of a data folder and its command line parser,
 * then looks for fixed phrases in the usage text. The folder choice gets its option, environment
 * and folder check as arguments, so a row describes a whole machine without setting real
 * variables. A refused command line is judged by its error text alone, an accepted one by its
 * parsed values.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "launcher/data_folder.h"
#include "launcher/launcher_options.h"

namespace {

TEST(DataFolder, ChosenInOrderOfPrecedence) {
  const struct {
    const char* option;
    mw::LauncherEnvironment env;
    bool oldFolderExists;
    const char* folder;  // "" for none
  } cases[] = {
      {"/d/opt", {"/d/env", "/d/xdg", "/h"}, true, "/d/opt"},
      {"", {"/d/env", "/d/xdg", "/h"}, true, "/d/env"},
      {"", {"", "/d/xdg", "/h"}, true, "/h/.mealwise"},  // the folder of before is kept
      {"", {"", "/d/xdg", "/h"}, false, "/d/xdg/mealwise"},
      {"", {"", "relative", "/h"}, false, "/h/.local/share/mealwise"},  // a relative XDG_DATA_HOME is ignored
      {"", {"", "", "/h"}, false, "/h/.local/share/mealwise"},
      {"", {"", "/d/xdg", ""}, false, "/d/xdg/mealwise"},
      {"", {"", "", ""}, false, ""},
  };
  for (const auto& c : cases) {
    std::set<std::string> asked;
    // Answers yes for the old folder alone, and only in rows that say it exists; any other path
    // asked about counts as missing.
    auto isFolder = [&](const std::string& p) {
      asked.insert(p);
      return c.oldFolderExists && p == "/h/.mealwise";
    };
    auto chosen = mw::chooseDataFolder(c.option, c.env, isFolder);
    // An empty expected folder stands for no choice at all, so the checks that read the result are
    // skipped.
    if (*c.folder == '\0') {
      EXPECT_FALSE(chosen.has_value());
      continue;
    }
    // ASSERT ends the test here, since reading the path of an empty optional below would be
    // undefined.
    ASSERT_TRUE(chosen.has_value()) << c.folder;
    EXPECT_EQ(chosen->path, c.folder);
    EXPECT_FALSE(chosen->why.empty());
  }
}

TEST(LauncherOptions, ParsedOrRefusedInOneLine) {
  const struct {
    std::vector<std::string> args;
    bool help, version;
    const char* data;
    const char* error;  // a part of the error line, "" for none
  } cases[] = {
      {{}, false, false, "", ""},
      {{"--help"}, true, false, "", ""},
      {{"-h"}, true, false, "", ""},
      {{"--version"}, false, true, "", ""},
      {{"--data", "/x y"}, false, false, "/x y", ""},
      {{"--data=/x"}, false, false, "/x", ""},
      {{"--data", "/x", "--help"}, true, false, "/x", ""},
      {{"--data"}, false, false, "", "--data needs a folder"},
      {{"--data="}, false, false, "", "unknown option '--data='"},
      {{"--colour"}, false, false, "", "unknown option '--colour'"},
      {{"diary"}, false, false, "", "unexpected argument 'diary'"},
  };
  for (const auto& c : cases) {
    mw::LauncherOptions o = mw::parseLauncherOptions(c.args);
    // front() on an empty vector is undefined, so the row without arguments gets a label of its
    // own.
    const std::string what = c.args.empty() ? "(none)" : c.args.front();
    // For a refused row the help, version and data columns are not compared.
    if (*c.error) {
      EXPECT_NE(o.error.find(c.error), std::string::npos) << what << ": " << o.error;
      EXPECT_EQ(o.error.find('\n'), std::string::npos) << "one line";
      continue;
    }
    EXPECT_EQ(o.error, "") << what;
    EXPECT_EQ(o.help, c.help) << what;
    EXPECT_EQ(o.version, c.version) << what;
    EXPECT_EQ(o.data, c.data) << what;
  }
}

// Both arguments must show up in the text, the reason in parentheses after the folder; an empty
// folder must still give a text, with "none" in it.
TEST(LauncherOptions, UsageNamesTheFolderInUseAndTheYearRule) {
  std::string u = mw::launcherUsage("/home/ann/.local/share/mealwise", "the default");
  EXPECT_NE(u.find("Data folder in use: /home/ann/.local/share/mealwise (the default)"), std::string::npos) << u;
  EXPECT_NE(u.find("00 to 69 is 20xx, 70 to 99 is 19xx"), std::string::npos);
  EXPECT_NE(u.find("PRINTER"), std::string::npos);
  EXPECT_NE(mw::launcherUsage("", "").find("none"), std::string::npos);
}

}  // namespace
