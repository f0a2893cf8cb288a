// The goals file through a kill at every system call of its rewrite: the
// writer is run under strace once to list the calls between its two marker
// look-ups, then once for each of them with SIGKILL delivered as that call
// is entered. Afterwards the file must hold the old goals or the new ones,
// whole. strace comes with test.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "store/goals.h"
#include "support/temp_folder.h"

namespace {

using mwtest::TempFolder;

const std::string Writer = MW_BIN_DIR "/goals_writer";
// The leak checker of a sanitizer build cannot work under a tracer.
const std::string Strace = "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq ";

struct Call {
  std::string name;
  int ordinal;  // which call of that name, from 1, counted from the start of the program
  // Where it stands against the rename that puts the new file in place.
  enum { BeforeRename, Rename, AfterRename } when;
};

// The calls of one traced run, from the begin marker to the end marker
// (included: a kill there comes after the whole rewrite).
std::vector<Call> callsOfTheRewrite(const std::string& trace) {
  std::ifstream in(trace);
  std::map<std::string, int> seen;
  std::vector<Call> calls;
  bool inside = false, renamed = false;
  for (std::string line; std::getline(in, line);) {
    // "<pid> <name>(...": a short pid is padded with more blanks.
    const std::size_t from = line.find_first_not_of(' ', line.find(' '));
    const std::size_t paren = line.find('(', from);
    if (from == std::string::npos || paren == std::string::npos) continue;
    const std::string name = line.substr(from, paren - from);
    // How often the C library asks for random bytes (for the temporary
    // file's name) varies from run to run, so a kill there cannot be aimed;
    // the calls around it are killed all the same.
    if (name == "getrandom") continue;
    const int ordinal = ++seen[name];
    if (line.find("\"goals-rewrite-begins\"") != std::string::npos) inside = true;
    if (inside) {
      const bool rename = name.rfind("rename", 0) == 0;
      calls.push_back({name, ordinal, rename ? Call::Rename : renamed ? Call::AfterRename : Call::BeforeRename});
      renamed = renamed || rename;
    }
    if (line.find("\"goals-rewrite-ends\"") != std::string::npos) break;
  }
  return calls;
}

TEST(GoalsFileKill, AKillAtAnyCallOfTheRewriteLeavesTheOldFileOrTheNewWhole) {
  ASSERT_EQ(std::system("strace -V > /dev/null 2>&1"), 0) << "strace is needed (test.sh installs it)";
  TempFolder tmp;
  mw::Goals oldGoals = mw::defaultGoals();
  oldGoals.amount[mw::Protein] = 80;
  const std::string oldText = mw::goalsText(oldGoals);
  mw::Goals newGoals = mw::defaultGoals();
  newGoals.amount[mw::Calories] = 1234;
  newGoals.amount[mw::Sugars] = 30;
  const std::string newText = mw::goalsText(newGoals);

  TempFolder::write("diet.gol", oldText);
  ASSERT_EQ(std::system((Strace + "-o trace.txt " + Writer + " > /dev/null 2>&1").c_str()), 0);
  ASSERT_EQ(TempFolder::read("diet.gol"), newText) << "the writer writes the new goals";
  const std::vector<Call> calls = callsOfTheRewrite("trace.txt");
  ASSERT_GE(calls.size(), 6u) << "open, write, sync, close, rename and the markers at the least";

  int keptOld = 0, gotNew = 0;
  for (const Call& c : calls) {
    // A system call's name, nothing more: the calls are injected by it.
    ASSERT_EQ(c.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), std::string::npos) << c.name;
    TempFolder::write("diet.gol", oldText);
    const std::string run = Strace + "-o /dev/null -e inject=" + c.name +
                            ":signal=SIGKILL:when=" + std::to_string(c.ordinal) + " " + Writer + " > /dev/null 2>&1";
    // The shell either runs strace and reports its death by SIGKILL as 137, or
    // replaces itself by strace, whose death by SIGKILL the wait status holds.
    const int status = std::system(run.c_str());
    EXPECT_TRUE(status == 9 || status >> 8 == 128 + 9)
        << "not killed at " << c.name << " " << c.ordinal << ": " << status;
    const std::string after = TempFolder::read("diet.gol");
    if (after == oldText)
      ++keptOld;
    else if (after == newText)
      ++gotNew;
    else
      ADD_FAILURE() << "killed at " << c.name << " " << c.ordinal << ", the goals file holds:\n" << after;
    // A kill as the rename is entered may come before it or after it.
    if (c.when == Call::BeforeRename) {
      EXPECT_EQ(after, oldText) << c.name << " " << c.ordinal;
    } else if (c.when == Call::AfterRename) {
      EXPECT_EQ(after, newText) << c.name << " " << c.ordinal;
    }
    EXPECT_FALSE(mw::readGoals("diet").damaged()) << c.name << " " << c.ordinal;
  }
  EXPECT_GT(keptOld, 0);
  EXPECT_GT(gotNew, 0);
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const Call& c) { return c.when == Call::Rename; }), 1);
}

}  // namespace
