/*
 * Draws message boxes and growing windows over the text screen and puts back what they covered.
 * ErrorBox and VerifyBox keep the covered area in a local variable and restore it before they
 * return. OpenWindow puts it on a stack shared by the whole program and CloseWindow takes the
 * newest entry, so windows close in the reverse order of opening. A colour is one byte throughout:
 * foreground in the low four bits, background in the next three.
 */
#include "core/dialogs.h"

#include <algorithm>
#include <vector>

#include "terminal/keys.h"
#include "ui/char_run.h"

namespace mw {

namespace {

// A rectangle of page 0 kept to be put back, with the cursor and colours.
struct SavedArea {
  // Bottom and right start below top and left, so an area that was never filled in restores no
  // cells.
  int top = 1, left = 1, bottom = 0, right = 0;
  std::vector<Cell> cells;
  int row = 1, col = 1, fg = 7, bg = 0;
};

// The rectangle is clamped to the screen, so a window or shadow may reach past the edge. Cells are
// kept row by row, the order in which restore reads them.
SavedArea save(const Screen& s, int top, int left, int bottom, int right) {
  SavedArea a;
  a.top = std::max(top, 1);
  a.left = std::max(left, 1);
  a.bottom = std::min(bottom, Screen::Rows);
  a.right = std::min(right, Screen::Cols);
  for (int r = a.top; r <= a.bottom; ++r)
    for (int c = a.left; c <= a.right; ++c) a.cells.push_back(s.cell(r, c));
  a.row = s.row();
  a.col = s.col();
  a.fg = s.fg();
  a.bg = s.bg();
  return a;
}

// A foreground of 16 or more asks for blinking, so the blink bit is added back here or it would be
// lost. Moves the cursor and changes the colours.
void putCell(Screen& s, int r, int c, Cell cell) {
  s.setColours(cell.fg() + (cell.blink() ? 16 : 0), cell.bg());
  s.writeAt(r, c, std::string(1, static_cast<char>(cell.ch)));
}

void restore(Screen& s, const SavedArea& a) {
  std::size_t i = 0;
  for (int r = a.top; r <= a.bottom; ++r)
    for (int c = a.left; c <= a.right; ++c) putCell(s, r, c, a.cells[i++]);
  // Last, because each putCell above has moved the cursor and changed the colours.
  s.moveCursor(a.row, a.col);
  s.setColours(a.fg, a.bg);
}

// For example 78, which is 4 * 16 + 14, gives foreground 14 on background 4. The top bit is
// dropped.
void setColourByte(Screen& s, int colour) { s.setColours(colour & 0x0F, (colour >> 4) & 0x07); }

// Turns the cells dark grey on black, keeping their characters.
void shade(Screen& s, int r, int c) {
  if (r < 1 || r > Screen::Rows || c < 1 || c > Screen::Cols) return;
  Cell cell = s.cell(r, c);
  putCell(s, r, c, Cell{cell.ch, 0x08});
}

struct FrameChars {
  int tl, tr, bl, br, horizontal, vertical;
};

// Code page 437 line characters: 1 is single, 2 double, 3 double across with single sides, 4
// single across with double sides. Other styles get a frame of blanks.
FrameChars frameChars(int style) {
  switch (style) {
    case 1: return {218, 191, 192, 217, 196, 179};
    case 2: return {201, 187, 200, 188, 205, 186};
    case 3: return {213, 184, 212, 190, 205, 179};
    case 4: return {214, 183, 211, 189, 196, 186};
    default: return {' ', ' ', ' ', ' ', ' ', ' '};
  }
}

// A filled rectangle with its frame in the current colours.
void drawFrame(Screen& s, int top, int left, int height, int width, const FrameChars& f) {
  if (height < 1 || width < 1) return;
  // There is no room for two corners and width - 2 could be negative, so only blanks are written.
  if (height == 1 || width == 1) {
    for (int r = top; r < top + height; ++r) s.writeAt(r, left, charRun(' ', width));
    return;
  }
  s.writeAt(top, left, charRun(f.tl, 1) + charRun(f.horizontal, width - 2) + charRun(f.tr, 1));
  for (int r = top + 1; r < top + height - 1; ++r)
    s.writeAt(r, left, charRun(f.vertical, 1) + charRun(' ', width - 2) + charRun(f.vertical, 1));
  s.writeAt(top + height - 1, left, charRun(f.bl, 1) + charRun(f.horizontal, width - 2) + charRun(f.br, 1));
}

// The rectangle a growing window has at step k of `steps`, around its centre.
void stepRect(int top, int left, int height, int width, int k, int steps, int& t, int& l, int& h, int& w) {
  // Multiplies before dividing, since k / steps alone would be 0. A height of 10 at step 1 of 4
  // gives h = 2 and t = top + 4; at step 3 it gives h = 7 and t = top + 1.
  h = std::max(1, height * k / steps);
  w = std::max(2, width * k / steps);
  t = top + (height - h) / 2;
  l = left + (width - w) / 2;
}

constexpr int AnimationSteps = 4;
// One delay unit of the window's growing and shrinking, in seconds. The
// steps are still drawn one by one, but at 10 ms a unit they held up a sort
// of 40 ms by 60 ms more; at 1 ms they take 6.
constexpr double DelayUnit = 0.001;

struct OpenedWindow {
  SavedArea under;
  int top, left, height, width, colour, frameStyle;
};

// Shared by OpenWindow and CloseWindow, whichever console they are given.
std::vector<OpenedWindow>& windows() {
  static std::vector<OpenedWindow> stack;
  return stack;
}

// The box shared by the error and the verify box.
constexpr int BoxLeft = 15, BoxWidth = 50, BoxHeight = 8;

// Saves one row and one column more than the box, for the shadow, and does so before the first
// write. The caller must restore the returned area.
SavedArea drawBox(Screen& s, int top, const std::string& title, const std::string& message, int colour) {
  SavedArea under = save(s, top, BoxLeft, top + BoxHeight, BoxLeft + BoxWidth);
  setColourByte(s, colour);
  drawFrame(s, top, BoxLeft, BoxHeight, BoxWidth, frameChars(2));
  // The inner frame with its title, around the message.
  const int innerLeft = BoxLeft + 2, innerWidth = BoxWidth - 4;
  std::string titled = charRun(196, 1) + " " + title + " ";
  // The rule fills what the title leaves: "Error" makes titled 8 long, so 36 rule characters and
  // two corners complete the 46 columns.
  s.writeAt(
      top + 1, innerLeft,
      charRun(218, 1) + titled + charRun(196, innerWidth - 2 - static_cast<int>(titled.size())) + charRun(191, 1));
  s.writeAt(top + 2, innerLeft, charRun(179, 1) + charRun(' ', innerWidth - 2) + charRun(179, 1));
  s.writeAt(top + 3, innerLeft, charRun(192, 1) + charRun(196, innerWidth - 2) + charRun(217, 1));
  s.setColours(15, (colour >> 4) & 0x07);
  // Cut to 40 characters, columns 20 to 59, so that it can't run over the inner frame at column
  // 62.
  s.writeAt(top + 2, 20, message.substr(0, 40));
  for (int r = top + 1; r <= top + BoxHeight; ++r) shade(s, r, BoxLeft + BoxWidth);
  for (int c = BoxLeft + 1; c <= BoxLeft + BoxWidth; ++c) shade(s, top + BoxHeight, c);
  return under;
}

constexpr int YesLeft = 24, NoLeft = 46, ButtonWidth = 10;

void drawButton(Screen& s, int top, int left, const std::string& label, bool selected, int colour) {
  const int bg = (colour >> 4) & 0x07;
  setColourByte(s, colour);
  // An odd remainder goes to the right: "Yes" leaves 5, so 2 blanks before and 3 after.
  const int pad = ButtonWidth - 2 - static_cast<int>(label.size());
  const std::string face = charRun(' ', pad / 2) + label + charRun(' ', pad - pad / 2);
  if (selected) {
    s.writeAt(top, left, charRun(218, 1) + charRun(196, ButtonWidth - 2) + charRun(191, 1));
    s.writeAt(top + 1, left, charRun(179, 1));
    s.setColours(15, bg);
    s.write(face);
    setColourByte(s, colour);
    s.write(charRun(179, 1));
    s.writeAt(top + 2, left, charRun(192, 1) + charRun(196, ButtonWidth - 2) + charRun(217, 1));
  } else {
    // Blanks over all three rows erase the frame left from when this button was selected.
    s.writeAt(top, left, charRun(' ', ButtonWidth));
    s.writeAt(top + 1, left, " " + face + " ");
    s.writeAt(top + 2, left, charRun(' ', ButtonWidth));
  }
}

}  // namespace

int MouseReset() { return 0; }

void ErrorBox(Console& console, int topRow, const std::string& message, int colour, int /*mouse*/) {
  Screen& s = console.screen();
  // Colour 0 stands for the default, so black on black can't be asked for.
  if (colour == 0) colour = 4 * 16 + 14;
  SavedArea under = drawBox(s, topRow, "Error", message, colour);
  s.setColours(0, 7);
  s.writeAt(topRow + 5, BoxLeft + BoxWidth / 2 - 3, " Okay ");
  setColourByte(s, colour);
  // Keys other than Enter are read and dropped.
  while (console.waitKey() != key::Enter) {
  }
  restore(s, under);
}

// Returns -1 for Yes and 0 for No. Only a preselected value of exactly 1 starts on Yes, so an
// earlier answer of -1 passed back in starts on No. Y and N answer at once, Enter takes the
// selected button, and other keys, Esc included, leave the box open.
int VerifyBox(Console& console, int preselected, int topRow, const std::string& message, int colour, int /*mouse*/) {
  Screen& s = console.screen();
  if (colour == 0) colour = 1 * 16 + 14;
  SavedArea under = drawBox(s, topRow, "Verify", message, colour);
  bool yes = preselected == 1;
  int answer = 0;
  for (;;) {
    drawButton(s, topRow + 4, YesLeft, "Yes", yes, colour);
    drawButton(s, topRow + 4, NoLeft, "No", !yes, colour);
    std::string k = console.waitKey();
    if (k == key::Tab) {
      yes = !yes;
    } else if (k == key::Enter) {
      answer = yes ? -1 : 0;
      break;
    } else if (k == "Y" || k == "y") {
      answer = -1;
      break;
    } else if (k == "N" || k == "n") {
      answer = 0;
      break;
    }
  }
  restore(s, under);
  return answer;
}

void OpenWindow(Console& console, int top, int left, int height, int width, int colour, int frameStyle, int shadowStyle,
                int speed) {
  Screen& s = console.screen();
  const bool shadow = shadowStyle != 0;
  // Must come before the first frame is drawn, or the window would be saved as its own background.
  OpenedWindow w{save(s, top, left, top + height - 1 + (shadow ? 1 : 0), left + width - 1 + (shadow ? 1 : 0)),
                 top,
                 left,
                 height,
                 width,
                 colour,
                 frameStyle};
  setColourByte(s, colour);
  // Draws three partial sizes; the full one follows the loop without a pause.
  for (int k = 1; k < AnimationSteps; ++k) {
    int t, l, h, wd;
    stepRect(top, left, height, width, k, AnimationSteps, t, l, h, wd);
    drawFrame(s, t, l, h, wd, frameChars(frameStyle));
    console.pause(speed * DelayUnit);
    setColourByte(s, colour);
  }
  drawFrame(s, top, left, height, width, frameChars(frameStyle));
  if (shadow) {
    for (int r = top + 1; r <= top + height; ++r) shade(s, r, left + width);
    for (int c = left + 1; c <= left + width; ++c) shade(s, top + height, c);
  }
  // Opening a window leaves the caller's cursor and colours as they were.
  s.moveCursor(w.under.row, w.under.col);
  s.setColours(w.under.fg, w.under.bg);
  windows().push_back(std::move(w));
}

// Row and column count from the screen's corner, not the window's. The cursor and colours are put
// back afterwards.
void WriteAt(Console& console, int row, int col, const std::string& text, int colour) {
  Screen& s = console.screen();
  const int r = s.row(), c = s.col(), fg = s.fg(), bg = s.bg();
  setColourByte(s, colour);
  s.writeAt(row, col, text);
  s.moveCursor(r, c);
  s.setColours(fg, bg);
}

// Does nothing when no window is open. The cursor and colours go back to those held when the
// window was opened, not those at the time of closing.
void CloseWindow(Console& console, int speed) {
  if (windows().empty()) return;
  OpenedWindow w = std::move(windows().back());
  windows().pop_back();
  Screen& s = console.screen();
  for (int k = AnimationSteps - 1; k >= 1; --k) {
    // The whole area is put back before each smaller frame, or the edges of the larger one would
    // stay visible around it.
    restore(s, w.under);
    int t, l, h, wd;
    stepRect(w.top, w.left, w.height, w.width, k, AnimationSteps, t, l, h, wd);
    setColourByte(s, w.colour);
    drawFrame(s, t, l, h, wd, frameChars(w.frameStyle));
    console.pause(speed * DelayUnit);
  }
  restore(s, w.under);
}

}  // namespace mw
