/*
 * Runs the worker's program frame over hand-off files written to a temporary folder, and checks
 * where control goes. Each test writes master.dat and chk.s first, because the run reads the data
 * set's name and the selector from them. WorkerRun replaces the program start and wraps the error
 * screen, so both leave a record that the test compares afterwards. Whether the selector has no
 * activity or the hand-off fails, the run is expected to end by starting mwmenu.
 */
#include "core/worker.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/error_screen.h"
#include "base/error.h"
#include "store/files.h"
#include "support/temp_folder.h"
#include "terminal/headless_console.h"

namespace {

using mwtest::TempFolder;

// A run of mwcore with a stand-in for the program start: it records which
// program was started and what the screen showed at that moment.
struct WorkerRun {
  mw::HeadlessConsole con;
  std::vector<std::string> started;
  std::string loadingRow;
  std::vector<int> errors;
  std::string errorRow14, errorRow16;
  // Nonzero makes the start of the next program fail with this error number.
  int startError = 0;
  // Starts at -1 so that a status of 0 can only come from RunProgram.
  int status = -1;

  void go() {
    mw::ProgramFrame frame = mw::WorkerFrame([this](mw::Console& c, const std::string& name) {
      // Recorded before the error is raised, so a failed start still counts as an attempt.
      started.push_back(name);
      loadingRow = c.screen().text(12, 25, 29);
      if (startError) mw::raise(startError);
    });
    frame.errorScreen = [this](mw::Console& c, int n) {
      // The real screen is drawn first, and its rows are then read back: error 53 is checked by
      // its words in row 14, other numbers by row 16.
      mw::ShowErrorScreen(c, n);
      errors.push_back(n);
      errorRow14 = c.screen().text(14, 28, 25);
      errorRow16 = c.screen().text(16, 28, 26);
    };
    status = mw::RunProgram(con, frame);
  }
};

TEST(Worker, SelectorsWithoutAnActivityReturnToTheMenuAtOnce) {
  // The selector is the second value, after a comma or a line end: "22,26" selects 26, not 22. A
  // fraction such as 22.5 must not be cut to 22, which has an activity.
  for (const std::string chk : {"1,0\r\n", "1,21\r\n", "1,26\r\n", "1,22.5\r\n", "22,26\r\n", "23\r\n0\r\n"}) {
    TempFolder tmp;
    TempFolder::write("master.dat", "\"diet\"\r\n");
    TempFolder::write("chk.s", chk);
    WorkerRun run;
    run.go();
    EXPECT_TRUE(run.errors.empty()) << chk;
    EXPECT_EQ(run.started, std::vector<std::string>{"mwmenu"}) << chk;
    EXPECT_EQ(run.loadingRow, "Loading Main Module..........") << chk;
    EXPECT_EQ(run.con.screen().cell(12, 25).attr, 0x17);
    EXPECT_EQ(run.status, 0);
  }
}

TEST(Worker, StartUpReadsTheDataSetAndSelector) {
  TempFolder tmp;
  TempFolder::write("master.dat", "\"diet\"\r\n");
  TempFolder::write("chk.s", "1\r\n23\r\n");
  const mw::WorkerState s = mw::StartUp();
  EXPECT_EQ(s.dataSet.name(), "diet");
  EXPECT_EQ(s.selector, 23);
}

TEST(Worker, HandOffFailuresShowTheErrorScreenThenTheMenu) {
  struct Case {
    const char* master;  // nullptr: no file
    const char* chk;
    int error;
  };
  // A missing file gives 53, a chk.s with one value instead of two gives 62, and a data set name
  // holding a path or a control character gives 64.
  for (const Case& c :
       {Case{nullptr, "1,25\r\n", 53}, Case{"\"diet\"\r\n", nullptr, 53}, Case{"\"diet\"\r\n", "25\r\n", 62},
        Case{"\"../etc\"\r\n", "1,25\r\n", 64}, Case{"\"a\x1b[2J\"\r\n", "1,25\r\n", 64}}) {
    TempFolder tmp;
    if (c.master) TempFolder::write("master.dat", c.master);
    if (c.chk) TempFolder::write("chk.s", c.chk);
    WorkerRun run;
    run.go();
    EXPECT_EQ(run.errors, std::vector<int>{c.error});
    if (c.error == 53)
      EXPECT_EQ(run.errorRow14, "    ..... FILE not found!");
    else
      EXPECT_EQ(run.errorRow16, "The Error number is :  " + std::to_string(c.error) + " ");
    // Exactly one pause of 2, so the error screen was shown once and not repeated on the way to
    // the menu.
    EXPECT_EQ(run.con.pauses(), std::vector<double>{2});
    EXPECT_EQ(run.started, std::vector<std::string>{"mwmenu"});
    EXPECT_EQ(run.loadingRow, "Loading Main Module..........");
    EXPECT_EQ(run.status, 0);
  }
}

TEST(Worker, MenuThatCannotBeStartedEndsTheRunAfterOneErrorScreen) {
  TempFolder tmp;
  TempFolder::write("master.dat", "\"diet\"\r\n");
  // Selector 26 has no activity, so the only error possible in this run is the one raised by the
  // start of the menu.
  TempFolder::write("chk.s", "1,26\r\n");
  WorkerRun run;
  run.startError = 53;
  run.go();
  // One attempt only: the failed start is not tried again after its error screen, and the status
  // tells the caller that it failed.
  EXPECT_EQ(run.started.size(), 1u);
  EXPECT_EQ(run.errors, std::vector<int>{53});
  EXPECT_EQ(run.errorRow14, "    ..... FILE not found!");
  EXPECT_NE(run.status, 0);
}

// mwcore never makes a file from a name that is not a data set of the list:
// it stops with a note naming master.dat before it opens anything.
TEST(Worker, UnlistedDataSetIsRefusedBeforeAnyFileIsMade) {
  for (const char* chk : {"1,22\r\n", "1,23\r\n"}) {
    TempFolder tmp;
    TempFolder::write("master.dat", "\"gone\"\r\n");
    // The list holds only diet, which makes "gone" a well-formed name that is still refused.
    TempFolder::write("filedata.lst", "1\r\n\"diet\"\r\n");
    TempFolder::write("chk.s", chk);
    WorkerRun run;
    run.con.press("x");  // read the note
    run.go();
    EXPECT_EQ(run.errors, std::vector<int>{mw::err::BadFileName}) << chk;
    EXPECT_EQ(run.started, std::vector<std::string>{"mwmenu"});
    EXPECT_FALSE(mw::fileExists("gone.mfl")) << chk;
    EXPECT_FALSE(mw::fileExists("date.tmp")) << chk;
    EXPECT_FALSE(mw::fileExists("total.tmp")) << chk;
  }
}

}  // namespace
