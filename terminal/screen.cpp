/*
 * Keeps the text model that the renderer reads. Text passes through put, which stores each
 * character on page 0 in the current colours and advances the cursor, leaving row changes to
 * newRow and scrolling to scrollWindow. Two flags remember that column 80 was just filled, so that
 * the next character, line end or tab knows whether the row change has already happened or is
 * still owed.
 */
#include "terminal/screen.h"

#include "base/error.h"
#include "base/numbers.h"

namespace mw {

Screen::Screen() {
  for (auto& p : pages_) p.fill(Cell{});
}

void Screen::setColours(int fg, int bg) {
  if (fg < 0 || fg > 31 || bg < 0 || bg > 7) raise(err::IllegalCall, "colours");
  fg_ = fg;
  bg_ = bg;
}

std::uint8_t Screen::attr() const {
  // Foregrounds from 16 fold into the low four bits plus the blink bit: foreground 20 on
  // background 1 gives 4 + 16 + 128 = 0x94.
  return static_cast<std::uint8_t>((fg_ & 0x0F) | (bg_ << 4) | (fg_ >= 16 ? 0x80 : 0));
}

void Screen::moveCursor(int row, int col) {
  if (row < 1 || row > Rows || col < 1 || col > Cols) raise(err::IllegalCall, "cursor off the screen");
  if (row != Rows && (row < top_ || row > bottom_)) raise(err::IllegalCall, "cursor outside the print window");
  row_ = row;
  col_ = col;
  // An explicit move cancels any owed row change, so the next character lands exactly here.
  wrapped_ = false;
  pendingWrap_ = false;
}

void Screen::clear() {
  int top = windowSet_ ? top_ : 1;
  int bottom = windowSet_ ? bottom_ : Rows;
  Cell blank{' ', attr()};
  for (int r = top; r <= bottom; ++r)
    for (int c = 1; c <= Cols; ++c) at(r, c) = blank;
  row_ = top;
  col_ = 1;
  wrapped_ = false;
  pendingWrap_ = false;
  ++version_;
}

void Screen::setPrintWindow(int top, int bottom) {
  if (top < 1 || top > bottom || bottom > Rows) raise(err::IllegalCall, "print window");
  top_ = top;
  bottom_ = bottom;
  windowSet_ = true;
  row_ = top;
  col_ = 1;
  wrapped_ = false;
  pendingWrap_ = false;
}

// The cursor and a pending wrap are kept: a wrap owed on row 24 then steps to row 25 instead of
// scrolling.
void Screen::resetPrintWindow() {
  top_ = 1;
  bottom_ = Rows;
  windowSet_ = false;
}

void Screen::copyPage(int source, int destination) {
  if (source < 0 || source >= Pages || destination < 0 || destination >= Pages || source == destination)
    raise(err::IllegalCall, "page copy");
  pages_[destination] = pages_[source];
  // Only page 0 counts, as version_ tells the renderer about that page alone.
  if (destination == 0) ++version_;
}

void Screen::putRect(const Page& from, int top, int left, int bottom, int right) {
  if (top < 1 || left < 1 || bottom > Rows || right > Cols) raise(err::IllegalCall, "screen rectangle");
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) at(r, c) = from[(r - 1) * Cols + (c - 1)];
  ++version_;
}

void Screen::scrollWindow() {
  // Goes downwards so that each row is read before it is overwritten; a one-row window is simply
  // blanked.
  for (int r = top_; r < bottom_; ++r)
    for (int c = 1; c <= Cols; ++c) at(r, c) = at(r + 1, c);
  Cell blank{' ', attr()};
  for (int c = 1; c <= Cols; ++c) at(bottom_, c) = blank;
}

void Screen::newRow() {
  col_ = 1;
  // On row 25 below the window neither branch applies, so the cursor returns to column 1 of the
  // same row.
  if (row_ == bottom_) {
    scrollWindow();
  } else if (row_ < Rows) {
    ++row_;
  }
}

void Screen::put(std::uint8_t ch) {
  if (pendingWrap_) {
    pendingWrap_ = false;
    newRow();
  }
  at(row_, col_) = Cell{ch, attr()};
  if (col_ == Cols && row_ == bottom_) {
    // Filling the window's last cell does not scroll yet: a frame or a bar
    // drawn to column 80 of the bottom row stays where it was drawn. The
    // next character or line end moves on.
    pendingWrap_ = true;
    wrapped_ = true;
  } else if (col_ == Cols) {
    newRow();
    // Set after the move so that lineEnd adds no second one: 80 characters written from column 1
    // of row 5, then a line end, leave the cursor on row 6, not 7.
    wrapped_ = true;
  } else {
    ++col_;
    wrapped_ = false;
  }
}

void Screen::write(std::string_view text) {
  for (char c : text) put(static_cast<std::uint8_t>(c));
  if (!text.empty()) ++version_;
}

void Screen::lineEnd() {
  if (pendingWrap_) {
    pendingWrap_ = false;
    wrapped_ = false;
    newRow();
    ++version_;
    return;
  }
  if (wrapped_) {
    // Used up here, so a second line end in a row does advance.
    wrapped_ = false;
    return;
  }
  newRow();
  ++version_;
}

void Screen::tab(int col) {
  if (col < 1 || col > Cols) raise(err::IllegalCall, "tab column");
  if (pendingWrap_) {
    pendingWrap_ = false;
    newRow();
  }
  // Standing on the wanted column already counts as reached; only a cursor beyond it takes a new
  // row.
  if (col_ > col) newRow();
  col_ = col;
  wrapped_ = false;
}

void Screen::writeNumber(long long value) { write(numberText(value) + " "); }
void Screen::writeNumber(double value, int significant) { write(numberText(value, significant) + " "); }
void Screen::writeFormatted(std::string_view pattern, double value) { write(formatNumber(pattern, value)); }

void Screen::writeAt(int row, int col, std::string_view text) {
  moveCursor(row, col);
  write(text);
}

void Screen::writeAt(int row, int col, std::string_view text, int fg, int bg) {
  // These colours stay in force for later writes.
  setColours(fg, bg);
  writeAt(row, col, text);
}

const Cell& Screen::cell(int row, int col, int pageNo) const {
  if (row < 1 || row > Rows || col < 1 || col > Cols) raise(err::IllegalCall, "cell");
  return pages_.at(pageNo)[(row - 1) * Cols + (col - 1)];
}

std::string Screen::text(int row, int col, int length, int pageNo) const {
  std::string out;
  // Stops at column 80, so the result can be shorter than length.
  for (int i = 0; i < length && col + i <= Cols; ++i) out += static_cast<char>(cell(row, col + i, pageNo).ch);
  return out;
}

std::string Screen::rowText(int row, int pageNo) const { return text(row, 1, Cols, pageNo); }

}  // namespace mw
