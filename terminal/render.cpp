#include "terminal/render.h"

#include "terminal/codeset.h"

namespace mw {

namespace {

// PC colour numbers (blue = 1, red = 4) to ANSI ones (red = 1, blue = 4).
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Unchanged cells shorter than this between two changes are sent again
// rather than jumped over: cheaper than a cursor move.
constexpr int kMaxGap = 4;

}  // namespace

std::string Renderer::sgr(std::uint8_t attr) {
  Cell c{' ', attr};
  int fg = c.fg();
  std::string s = "\x1b[0;";
  s += std::to_string(fg < 8 ? 30 + kAnsi[fg] : 90 + kAnsi[fg - 8]);
  s += ';';
  s += std::to_string(40 + kAnsi[c.bg()]);
  if (c.blink()) s += ";5";
  s += 'm';
  return s;
}

std::string Renderer::monoSgr(std::uint8_t attr) {
  Cell c{' ', attr};
  std::string s = "\x1b[0";
  int bg = c.bg();
  if (bg == 2 || bg == 3 || bg == 6 || bg == 7) s += ";7";
  if (c.fg() >= 9) s += ";1";
  if (c.blink()) s += ";5";
  return s + 'm';
}

std::string Renderer::solidSgr(std::uint8_t attr, bool colour) {
  if (!colour) return "\x1b[0;7m";
  Cell c{' ', attr};
  int fg = c.fg();
  // The foreground as background: bright ones through the aixterm codes.
  std::string s = "\x1b[0;" + std::to_string(30 + kAnsi[c.bg()]) + ";";
  s += std::to_string(fg < 8 ? 40 + kAnsi[fg] : 100 + kAnsi[fg - 8]);
  if (c.blink()) s += ";5";
  return s + 'm';
}

void Renderer::assume(const Screen::Page& shown, int row, int col) {
  shown_ = shown;
  known_ = true;
  cursorRow_ = termRow_ = row;
  cursorCol_ = termCol_ = col;
  sgr_.clear();
}

void Renderer::moveTo(std::string& out, int row, int col) {
  if (termRow_ == row && termCol_ == col) return;
  if (termRow_ == row && termCol_ > 0 && col < termCol_ && termCol_ - col <= 4) {
    out += "\x1b[" + std::to_string(termCol_ - col) + "D";
  } else if (termRow_ == row && termCol_ > 0 && col > termCol_) {
    out += "\x1b[" + std::to_string(col - termCol_) + "C";
  } else if (col == 1) {
    out += "\x1b[" + std::to_string(row) + "H";
  } else {
    out += "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H";
  }
  termRow_ = row;
  termCol_ = col;
}

void Renderer::selectLineDrawing(std::string& out, bool on) {
  if (lineDrawing_ == on) return;
  out += on ? "\x1b(0" : "\x1b(B";
  lineDrawing_ = on;
}

void Renderer::put(std::string& out, int row, int col, const Cell& cell) {
  moveTo(out, row, col);
  // Without colour a character in its own background colour must stay as
  // unseen as it is in colour.
  GlyphBytes g = glyphIn(codeset_, !colour_ && cell.fg() == cell.bg() ? std::uint8_t{' '} : cell.ch);
  std::string s = g.solid ? solidSgr(cell.attr, colour_) : colour_ ? sgr(cell.attr) : monoSgr(cell.attr);
  if (sgr_ != s) {
    out += s;
    sgr_ = std::move(s);
  }
  selectLineDrawing(out, g.lineDrawing);
  out += g.bytes;
  // At the last column the terminal's cursor stays put or waits to wrap,
  // depending on the terminal: treat it as unknown.
  if (col == Screen::Cols) {
    termRow_ = termCol_ = 0;
  } else {
    ++termCol_;
  }
}

std::string Renderer::update(const Screen::Page& page, int row, int col) {
  std::string out;
  bool full = !known_;
  if (full) {
    // Reset colours, clear the whole terminal (a larger one too), then paint.
    out += "\x1b[0m\x1b[2J";
    sgr_ = colour_ ? sgr(0x07) : monoSgr(0x07);  // SGR 0 is grey on black: attribute 7
    termRow_ = termCol_ = 0;
    // The line-drawing set of a legacy codeset starts deselected.
    if (codeset_ != Codeset::Utf8) {
      out += "\x1b(B";
      lineDrawing_ = false;
    }
  }
  for (int r = 1; r <= Screen::Rows; ++r) {
    const Cell* now = &page[(r - 1) * Screen::Cols];
    const Cell* was = &shown_[(r - 1) * Screen::Cols];
    int c = 1;
    while (c <= Screen::Cols) {
      if (!full && now[c - 1] == was[c - 1]) {
        ++c;
        continue;
      }
      // A run of changes; small unchanged gaps inside it are sent again.
      int end = c;
      int last = c;
      while (end <= Screen::Cols) {
        if (full || !(now[end - 1] == was[end - 1])) {
          last = end;
        } else if (end - last > kMaxGap) {
          break;
        }
        ++end;
      }
      for (int k = c; k <= last; ++k) put(out, r, k, now[k - 1]);
      c = last + 1;
    }
  }
  // Anything written after this (by another program too) is plain text.
  selectLineDrawing(out, false);
  shown_ = page;
  known_ = true;
  cursorRow_ = row;
  cursorCol_ = col;
  moveTo(out, row, col);
  return out;
}

}  // namespace mw
