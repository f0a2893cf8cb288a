#pragma once
// The text screen: four pages of 80 by 25 cells (code page 437 code and colour
// attribute), the cursor, the current colours and the print window. Pure: the
// terminal shows page 0, the headless console lets tests read it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mw {

// Attribute byte as the PC keeps it: bits 0-3 foreground, 4-6 background, 7 blink.
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
  int fg() const { return attr & 0x0F; }
  int bg() const { return (attr >> 4) & 0x07; }
  bool blink() const { return (attr & 0x80) != 0; }
};

class Screen {
 public:
  static constexpr int Rows = 25;
  static constexpr int Cols = 80;
  static constexpr int Pages = 4;
  using Page = std::array<Cell, Rows * Cols>;

  Screen();

  // Foreground 0 to 31 (16 to 31 blink), background 0 to 7; otherwise error 5.
  void setColours(int fg, int bg);
  int fg() const { return fg_; }
  int bg() const { return bg_; }
  std::uint8_t attr() const;

  // Rows and columns from 1. While a print window is set, the cursor may only
  // stand on its rows or on row 25; elsewhere is error 5.
  void moveCursor(int row, int col);
  int row() const { return row_; }
  int col() const { return col_; }

  // Blanks the print window's rows in the current colours; cursor to its top row, column 1.
  void clear();
  void setPrintWindow(int top, int bottom);
  void resetPrintWindow();
  int windowTop() const { return top_; }
  int windowBottom() const { return bottom_; }

  // Copies characters and colours of one page onto another; the cursor stays.
  void copyPage(int source, int destination);
  // Copies the cells of rows top to bottom, columns left to right of `from`
  // onto page 0, whatever the print window; the cursor and colours stay.
  void putRect(const Page& from, int top, int left, int bottom, int right);

  // Writes code page 437 bytes at the cursor in the current colours; after
  // column 80 the text goes on at column 1 of the next row. Filling column 80
  // of the print window's bottom row leaves the cursor there, unscrolled,
  // until the next character or line end.
  void write(std::string_view text);
  // A line end: column 1 of the next row, scrolling the print window at its
  // bottom row; right after a write that filled column 80 it advances no further.
  void lineEnd();
  void writeLine(std::string_view text) {
    write(text);
    lineEnd();
  }
  // Moves right to that column of the current row (of the next row when past it).
  void tab(int col);
  // Plain number text followed by one blank: 0.5 shows " .5 ", -3 shows "-3 ".
  void writeNumber(long long value);
  void writeNumber(double value, int significant = 16);
  void writeFormatted(std::string_view pattern, double value);

  // Convenience used by every screen: move, set colours, write.
  void writeAt(int row, int col, std::string_view text);
  void writeAt(int row, int col, std::string_view text, int fg, int bg);

  // Reading the model (tests, the terminal renderer, program hand-over).
  const Page& page(int n = 0) const { return pages_.at(n); }
  Page& page(int n = 0) { return pages_.at(n); }
  const Cell& cell(int row, int col, int pageNo = 0) const;
  // The characters of `length` cells from (row, col), as code page 437 bytes.
  std::string text(int row, int col, int length, int pageNo = 0) const;
  // A whole row of page 0 as 80 code page 437 bytes.
  std::string rowText(int row, int pageNo = 0) const;

  // Counts every change to page 0, so a renderer knows when to look again.
  std::uint64_t version() const { return version_; }

 private:
  void put(std::uint8_t ch);
  void newRow();
  void scrollWindow();
  Cell& at(int row, int col) { return pages_[0][(row - 1) * Cols + (col - 1)]; }

  std::array<Page, Pages> pages_{};
  int fg_ = 7, bg_ = 0;
  int row_ = 1, col_ = 1;
  // Every program starts with the print window on rows 1 to 24: a clear
  // before the first reset leaves row 25 as the program before left it.
  int top_ = 1, bottom_ = 24;
  bool windowSet_ = true;     // no window set: clear covers the whole screen
  bool wrapped_ = false;      // the last write filled column 80 and moved to the next row
  bool pendingWrap_ = false;  // column 80 of the window's bottom row was filled; the scroll waits for more
  std::uint64_t version_ = 0;
};

}  // namespace mw
