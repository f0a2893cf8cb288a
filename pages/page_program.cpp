/*
 * Shows the content pages, prints them if the user says yes, and then starts mwmenu.
 * RunPageProgram hands these steps to RunProgram as a flow and a leaving step, which share one
 * PageData with its single reading position.
 */
#include "pages/page_program.h"

#include "base/error.h"
#include "pages/viewer.h"

namespace mw {

namespace {

constexpr int PrintColumn = 12;  // eleven blanks before each printed line

void show(Console& console, PageData& data, const std::string& page, ViewerState& state) {
  // The state is passed on from page to page, so each has to be set back to its top.
  state.topRow = PageTopRow;
  ShowPage(console, data, page, state);
}

bool isYesNo(const std::string& k) { return k == "Y" || k == "y" || k == "N" || k == "n"; }

// The pages, the question and the print-out: everything before the leaving step.
void showAndPrint(Console& console, PageData& data, const PageSet& set) {
  ViewerState state;
  for (const std::string& page : set.contentPages) show(console, data, page, state);

  state.messageMode = true;
  show(console, data, pagename::Question, state);
  std::string answer = console.waitKey();
  while (!isYesNo(answer)) answer = console.waitKey();
  // Leaves before a Printer is made.
  if (answer == "N" || answer == "n") return;

  show(console, data, pagename::Align, state);
  while (console.waitKey() != " ") {
  }
  show(console, data, pagename::Printing, state);
  // Puts the message on screen before the printing starts.
  console.flush();
  Printer printer;
  printPages(printer, data, set);
  printer.finish();
}

}  // namespace

void printPages(Printer& printer, PageData& data, const PageSet& set) {
  for (int i = 0; i < set.leadingPrintLines; ++i) printer.printLine("");
  for (const std::string& page : set.contentPages) {
    data.restore(page);
    for (std::string item = data.read(); item != "stop"; item = data.read()) {
      // The opening item is no line of text and stays off the paper.
      if (item == "16") continue;
      printer.tab(PrintColumn);
      printer.printLine(item);
    }
  }
  // One feed after the last page; the pages themselves follow on without a break.
  printer.formFeed();
}

int RunPageProgram(Console& console, const PageSet& set, const ProgramStarter& start) {
  PageData data(set.pages);
  ProgramFrame frame;
  frame.flow = [&](Console& c) { showAndPrint(c, data, set); };
  frame.leave = [&](Console& c) {
    ViewerState state;
    state.messageMode = true;
    show(c, data, pagename::Loading, state);
    // The loading message must be out before the other program is started.
    c.flush();
    start(c, "mwmenu");
  };
  frame.errorScreen = PageErrorScreen;
  return RunProgram(console, frame);
}

}  // namespace mw
