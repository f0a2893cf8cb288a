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
    started.push_back(name);
    reviewDate = c.screen().text(7, 2, 8);  // the table, under the message box
  });
  EXPECT_EQ(mw::RunProgram(con, frame), 0);
  EXPECT_EQ(started, std::vector<std::string>{"mwmenu"});
  EXPECT_EQ(reviewDate, "05/05/94");
  EXPECT_EQ(con.text(12, 25, 29), "Loading Main Module..........");
  EXPECT_EQ(con.keysLeft(), 0u);
}

}  // namespace
