/*
 * Shows one page of text in a framed window. ShowPage positions the page data at the page, reads
 * the row count that sizes the window, then writes items until "stop". The caller's ViewerState
 * carries topRow and messageMode between calls, and topRow is left on the last line written, so it
 * has to be set back before the next page.
 */
#include "pages/viewer.h"

#include "app/error_screen.h"
#include "base/numbers.h"
#include "ui/box.h"
#include "ui/char_run.h"

namespace mw {

namespace {

constexpr int Border = 1;     // blue
constexpr int Paper = 3;      // on cyan
constexpr int WindowCol = 8;  // left border; the shadow column is one to the left
constexpr int TextCol = 10;

const std::string PressAKey = " press a key ";

// Both labels are 13 characters wide, so the bottom border comes to 2 + 13 + 48 = 63, the same as
// innerWidth.
std::string bottomLabel(bool messageMode) { return messageMode ? charRun(205, 13) : PressAKey; }

}  // namespace

void drawPageWindow(Screen& screen, int top, int rows, const std::string& label) {
  DrawBox(screen, {.top = top,
                   .left = WindowCol,
                   .bottom = top + rows + 1,
                   .innerWidth = 63,
                   .fg = Border,
                   .bg = Paper,
                   .frame = Frame::Double,
                   .bottomMiddle = charRun(205, 2) + label + charRun(205, 48),
                   .shadowWidth = 1});
}

void ShowPage(Console& console, PageData& data, const std::string& page, ViewerState& state) {
  Screen& screen = console.screen();
  std::string label = bottomLabel(state.messageMode);
  data.restore(page);
  int rows = toInt16(textToNumber(data.read()));
  drawPageWindow(screen, state.topRow, rows, label);
  // The first item, the row count, is already consumed. topRow moves before each write, so a
  // border on row 5 puts the first line on row 6. The end comes from "stop", not from the count,
  // so the two must agree for the text to fit the frame.
  for (std::string item = data.read(); item != "stop"; item = data.read()) {
    ++state.topRow;
    screen.moveCursor(state.topRow, TextCol);
    screen.write(item);
  }
  if (!state.messageMode) console.waitKey();
}

void PageErrorScreen(Console& console, int errorNumber) {
  drawPageWindow(console.screen(), PageTopRow, 16, bottomLabel(true));
  WriteErrorLines(console, errorNumber);
  console.pause(2);
}

}  // namespace mw
