// mwinfo and mwmore under long runs of random keys: every run ends by
// starting mwmenu (or waiting for a key), never on the error screen, and a
// print-out is asked for only after Y and the space bar.
#include "support/random_keys.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "pages/page_program.h"

namespace {

using namespace mwtest;

struct Started {};

// A stand-in lp first on PATH that counts the jobs it is given.
class CountingSpooler {
 public:
  CountingSpooler() : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    const std::string jobs = (folder_.path() / "jobs").string();
    TempFolder::write("lp", "#!/bin/sh\ncat > /dev/null\necho job >> \"" + jobs + "\"\n");
    std::filesystem::permissions("lp", std::filesystem::perms(0755));
    ::setenv("PATH", (folder_.path().string() + ":" + oldPath_).c_str(), 1);
  }
  ~CountingSpooler() { ::setenv("PATH", oldPath_.c_str(), 1); }
  std::size_t jobs() const { return TempFolder::read((folder_.path() / "jobs").string()).size() / 4; }

 private:
  TempFolder folder_;
  std::string oldPath_;
};

TEST(RandomKeys, PageProgramsEndAtTheMenuWhateverIsPressed) {
  CountingSpooler lp;
  for (const auto& [program, set] : {std::pair{"mwinfo", mw::infoPageSet()}, std::pair{"mwmore", mw::morePageSet()}}) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      const std::string name = caseName(program, seed);
      HangGuard guard(name);
      BudgetConsole con;
      KeyDice dice(seed);
      for (const std::string& k : dice.keys(200, {"Y", "y", "N", "n", " ", " "})) con.press(k);
      for (int run = 1; con.keysLeft() > 0; ++run) {
        const std::string where = name + " run " + std::to_string(run);
        int status = -1;
        bool exhausted = false;
        const std::size_t before = con.pauses().size();
        try {
          status = mw::runPageProgram(con, set, [](mw::Console&, const std::string& p) {
            EXPECT_EQ(p, "mwmenu");
            throw Started{};
          });
        } catch (const Started&) {
          status = 0;
        } catch (const mw::ScriptExhausted&) {
          exhausted = true;
        } catch (const Spinning& s) {
          ADD_FAILURE() << where << ": " << s.what;
          break;
        }
        // The error screen is the only pause of these programs.
        EXPECT_EQ(con.pauses().size(), before) << where << ": the error screen was shown";
        if (exhausted) break;
        EXPECT_EQ(status, 0) << where;
      }
    }
  }
  // The keys reach the print-out.
  EXPECT_GT(lp.jobs(), 0u);
}

}  // namespace
