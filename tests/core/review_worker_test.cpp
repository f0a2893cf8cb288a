/*
 * Runs the worker program as a whole, from its start files to the hand-over to the next program.
 * The tests write master.dat and chk.s, whose second number selects the activity, queue an Esc to
 * end it, and pass WorkerFrame a callback that gets the name of the program started next. The
 * callback is also the moment to copy the screen.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "core/worker.h"
#include "meal_fixture.h"
#include "terminal/keys.h"

namespace {

using namespace mwtest;

TEST(Worker, SelectorTwentyThreeRunsTheReviewThenTheMenu) {
  TempFolder tmp;
  TempFolder::write("master.dat", "\"diet\"\r\n");
  TempFolder::write("chk.s", "1,23\r\n");
  writeMeals({caloriesLine("05/05/94", 1850)});
  mw::HeadlessConsole con;
  con.press(mw::key::Esc);
  std::vector<std::string> started;
  std::string reviewDate;
  mw::ProgramFrame frame = mw::WorkerFrame([&](mw::Console& c, const std::string& name) {
    // Only mwmenu may be started, and once; the list would show a second start or another name.
    started.push_back(name);
    reviewDate = c.screen().text(7, 2, 8);  // the table, under the message box
  });
  EXPECT_EQ(mw::RunProgram(con, frame), 0);
  EXPECT_EQ(started, std::vector<std::string>{"mwmenu"});
  EXPECT_EQ(reviewDate, "05/05/94");
  EXPECT_EQ(con.text(12, 25, 29), "Loading Main Module..........");
  EXPECT_EQ(con.keysLeft(), 0u);
}

// Both activities start with a clear of the print window, rows 1 to 24: row
// 25 stays as the program before left it.
TEST(Worker, BothActivitiesLeaveRow25AsTheProgramBeforeLeftIt) {
  for (const char* selector : {"22", "23"}) {
    TempFolder tmp;
    TempFolder::write("master.dat", "\"diet\"\r\n");
    TempFolder::write("chk.s", std::string("1,") + selector + "\r\n");
    writeMeals({caloriesLine("05/05/94", 1850)});
    mw::HeadlessConsole con;
    // Every cell gets a character and colour unlike a cleared one, so a kept row and a cleared row
    // can be told apart.
    con.screen().page(0).fill(mw::Cell{'#', 0x4E});  // the picture of the program before
    con.press(mw::key::Esc);
    std::string row25, row24;
    mw::ProgramFrame frame = mw::WorkerFrame([&](mw::Console& c, const std::string&) {
      row24 = c.screen().rowText(24);
      row25 = c.screen().rowText(25);
    });
    EXPECT_EQ(mw::RunProgram(con, frame), 0) << selector;
    EXPECT_EQ(row25, std::string(80, '#')) << selector;
    EXPECT_EQ(con.screen().cell(25, 1).attr, 0x4E) << selector;
    EXPECT_EQ(row24.find('#'), std::string::npos) << selector << ": rows 1 to 24 are cleared";
  }
}

}  // namespace
