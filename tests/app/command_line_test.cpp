/*
 * Feeds argument lists to handleOptions and checks the status, the output and the error text it
 * leaves in two string streams. An empty status means that the program should start; 0 follows
 * help or version, 2 a refusal. The first argument decides: --version before --bogus succeeds,
 * --bogus before --help is refused.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const mw::ProgramUsage kUsage{"mwcore", "Meal entry and review.", "It works in the current folder.\n"};

TEST(CommandLine, HelpVersionAndRefusals) {
  const struct {
    std::vector<std::string> args;
    int status;  // -1: the program starts
    const char* out;
    const char* err;
  } cases[] = {
      {{}, -1, "", ""},
      {{"--help"}, 0, "Usage: mwcore [--help] [--version]\nMeal entry and review.\n", ""},
      {{"-h"}, 0, "Usage: mwcore", ""},
      {{"--version"}, 0, "mwcore (Mealwise) ", ""},
      {{"--version", "--bogus"}, 0, "mwcore (Mealwise) ", ""},
      {{"--bogus"}, 2, "", "mwcore: unknown option '--bogus' (try mwcore --help)\n"},
      {{"--bogus", "--help"}, 2, "", "mwcore: unknown option '--bogus'"},
      {{"file.txt"}, 2, "", "mwcore: unexpected argument 'file.txt' (try mwcore --help)\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    auto status = mw::handleOptions(c.args, kUsage, out, err);
    const std::string what = c.args.empty() ? "(none)" : c.args.front();
    EXPECT_EQ(status.value_or(-1), c.status) << what;
    // rfind from position 0 matches only at the start, so a case may give just the beginning of
    // the text, as for the version line, whose number is left open.
    EXPECT_EQ(out.str().rfind(c.out, 0), 0u) << what << ": " << out.str();
    EXPECT_EQ(err.str().rfind(c.err, 0), 0u) << what << ": " << err.str();
    // An empty beginning matches whatever was written, so silence needs a check of its own.
    if (*c.out == '\0') {
      EXPECT_EQ(out.str(), "") << what;
    }
    if (*c.err == '\0') {
      EXPECT_EQ(err.str(), "") << what;
    }
  }
}

TEST(CommandLine, UsageHoldsTheDetailsAndBothOptions) {
  std::string u = mw::usageText(kUsage);
  for (const char* part : {"It works in the current folder.", "--help", "--version"})
    EXPECT_NE(u.find(part), std::string::npos) << part;
  EXPECT_NE(mw::versionLine("mwinfo").find_first_of("0123456789"), std::string::npos);
}

}  // namespace
