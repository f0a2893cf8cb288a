/*
 * Runs the error screen and the program frame on a headless console and checks what was drawn,
 * which steps ran and the exit status. Recorder wraps a test's own flow in a frame: RunProgram
 * runs that flow, hands the number of a raised error to the frame's error screen, then takes the
 * leaving step. The frame's callbacks write into the Recorder, which the test reads once
 * RunProgram has returned.
 */
#include "app/app.h"

#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "app/error_screen.h"
#include "base/error.h"
#include "terminal/headless_console.h"
#include "ui/message_box.h"

namespace {

// Records what the frame did: the error screens it showed (the rows the
// lines stand on, read as soon as each screen is drawn) and the leaving steps.
struct Recorder {
  std::vector<int> errors;
  std::vector<std::string> rows14, rows16;
  int leaves = 0;

  // The callbacks hold a pointer to this Recorder, so it must outlive the frame and stay where it
  // is. A leaveError of 0 lets the leaving step succeed; another number is raised from it.
  mw::ProgramFrame frame(std::function<void(mw::Console&)> flow, int leaveError = 0) {
    mw::ProgramFrame f;
    f.flow = std::move(flow);
    f.leave = [this, leaveError](mw::Console&) {
      // Counted before the raise, so that a leaving step that fails is counted too.
      ++leaves;
      if (leaveError) mw::raise(leaveError);
    };
    f.errorScreen = [this](mw::Console& c, int n) {
      mw::ShowErrorScreen(c, n);
      errors.push_back(n);
      rows14.push_back(c.screen().text(14, 28, 26));
      rows16.push_back(c.screen().text(16, 28, 26));
    };
    return f;
  }
};

TEST(ErrorScreen, LinesForFileNotFoundPrinterAndOtherNumbers) {
  struct Case {
    int number;
    int row;
    std::string line;
  };
  for (const Case& c : {Case{53, 14, "    ..... FILE not found!"}, Case{21, 14, "  .....CHECK your Printer!"},
                        Case{25, 14, "  .....CHECK your Printer!"}, Case{29, 14, "  .....CHECK your Printer!"},
                        Case{20, 16, "The Error number is :  20 "}, Case{30, 16, "The Error number is :  30 "},
                        Case{62, 16, "The Error number is :  62 "}, Case{5, 16, "The Error number is :  5 "}}) {
    mw::HeadlessConsole con;
    mw::ShowErrorScreen(con, c.number);
    EXPECT_EQ(con.text(12, 28, 26), "An ERROR has occurred.....") << c.number;
    // One column more than the line is read, so a longer text on the row would fail.
    EXPECT_EQ(con.text(c.row, 28, static_cast<int>(c.line.size()) + 1), c.line + " ") << c.number;
    // A number with its own message uses row 14 and the others row 16; the row not used must stay
    // blank, row 16 for 53 and row 14 for 20.
    const int other = c.row == 14 ? 16 : 14;
    EXPECT_EQ(con.text(other, 28, 30), std::string(30, ' ')) << c.number;
    EXPECT_EQ(con.screen().cell(12, 28).attr, 0x17);
    EXPECT_EQ(con.pauses(), std::vector<double>{2});
  }
}

TEST(ErrorScreen, AKeyEndsThePauseAndStaysWaiting) {
  mw::HeadlessConsole con;
  con.type("x");
  mw::ShowErrorScreen(con, 53);
  EXPECT_EQ(con.clock(), 0);
  EXPECT_EQ(con.readKey(), "x");
}

TEST(ProgramFrame, FlowWithoutErrorGoesStraightToTheLeavingStep) {
  mw::HeadlessConsole con;
  Recorder rec;
  bool ran = false;
  EXPECT_EQ(mw::RunProgram(con, rec.frame([&](mw::Console&) { ran = true; })), 0);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(rec.errors.empty());
  EXPECT_EQ(rec.leaves, 1);
}

TEST(ProgramFrame, ErrorAnywhereInTheFlowShowsTheErrorScreenThenLeaves) {
  mw::HeadlessConsole con;
  Recorder rec;
  bool after = false;
  auto flow = [&](mw::Console& c) {
    mw::MessageBox(c);
    mw::raise(53);
    after = true;
  };
  // An error that was shown, followed by a leaving step that works, still ends with status 0.
  EXPECT_EQ(mw::RunProgram(con, rec.frame(flow)), 0);
  EXPECT_FALSE(after) << "the failing activity is abandoned";
  EXPECT_EQ(rec.errors, std::vector<int>{53});
  EXPECT_EQ(rec.rows14[0], "    ..... FILE not found! ");
  EXPECT_EQ(rec.leaves, 1);
}

TEST(ProgramFrame, ExhaustedMemoryIsError7) {
  mw::HeadlessConsole con;
  Recorder rec;
  // bad_alloc carries no error number, so the 7 has to come from the frame.
  mw::RunProgram(con, rec.frame([](mw::Console&) { throw std::bad_alloc(); }));
  EXPECT_EQ(rec.errors, std::vector<int>{7});
  EXPECT_EQ(rec.rows16[0], "The Error number is :  7  ");
}

TEST(ProgramFrame, MenuThatCannotStartShowsOneErrorScreenAndEndsWithFailure) {
  // With 0 the flow ends well and only the leaving step fails, so the list is {53}; with 62 both
  // fail and it is {62, 53}.
  for (int first : {0, 62}) {
    mw::HeadlessConsole con;
    Recorder rec;
    const int status = mw::RunProgram(con, rec.frame(
                                               [first](mw::Console&) {
                                                 if (first) mw::raise(first);
                                               },
                                               53));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(rec.leaves, 1) << "no second attempt";
    std::vector<int> want;
    if (first) want.push_back(first);
    want.push_back(53);
    EXPECT_EQ(rec.errors, want);
  }
}

TEST(ProgramFrame, UsesTheProgramsOwnErrorScreen) {
  mw::HeadlessConsole con;
  mw::ProgramFrame f;
  int shown = 0;
  f.flow = [](mw::Console&) { mw::raise(25); };
  f.leave = [](mw::Console&) {};
  // Draws nothing and keeps the number, which shows that the frame calls the screen it was given.
  f.errorScreen = [&](mw::Console&, int n) { shown = n; };
  mw::RunProgram(con, f);
  EXPECT_EQ(shown, 25);
}

}  // namespace
