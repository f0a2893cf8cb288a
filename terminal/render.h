#pragma once
// Brings a terminal up to date with page 0 of the screen model. Pure: it
// keeps its own idea of what the terminal shows (cells, cursor, colours) and
// returns the escape-sequence bytes that turn that into the new page, sending
// only the cells that changed. Glyphs go out as the terminal's codeset can
// show them (UTF-8, or a legacy set with the line-drawing set and ASCII
// stand-ins), colours as SGR (16 foregrounds with 8 to 15 bright, 8
// backgrounds, blink) or, without colour, as reverse video and bold.
#include <string>

#include "terminal/codeset.h"
#include "terminal/screen.h"

namespace mw {

class Renderer {
 public:
  // Nothing known about the terminal: the next update repaints everything.
  Renderer() = default;
  // For a terminal of codeset `set`, with colours or without (reverse video
  // marks the bar, the fields and the highlights then).
  explicit Renderer(Codeset set, bool colour = true) : codeset_(set), colour_(colour) {}

  // The terminal is known to show `shown` with its cursor at (row, col), as a
  // previous program left it; colours are not known.
  void assume(const Screen::Page& shown, int row, int col);

  // Forget what the terminal shows (after a resize or anything that may have
  // disturbed it): the next update clears and repaints.
  void invalidate() { known_ = false; }

  // The bytes that make the terminal show `page` with the cursor at (row, col).
  std::string update(const Screen::Page& page, int row, int col);

  bool known() const { return known_; }
  const Screen::Page& shown() const { return shown_; }
  int cursorRow() const { return cursorRow_; }
  int cursorCol() const { return cursorCol_; }

  // The SGR sequence for a PC attribute byte.
  static std::string sgr(std::uint8_t attr);
  // The SGR sequence for an attribute on a terminal without colour: reverse
  // video on the light backgrounds (the cursor bar, input fields and
  // highlights), bold for the bright foregrounds, blink kept.
  static std::string monoSgr(std::uint8_t attr);
  // The SGR that shows a blank as a full block of the attribute's foreground
  // (with or without colour), for codesets without the block.
  static std::string solidSgr(std::uint8_t attr, bool colour);

 private:
  void moveTo(std::string& out, int row, int col);
  void put(std::string& out, int row, int col, const Cell& cell);
  void selectLineDrawing(std::string& out, bool on);

  Screen::Page shown_{};
  bool known_ = false;
  int cursorRow_ = 1, cursorCol_ = 1;  // the model's cursor as last placed
  int termRow_ = 0, termCol_ = 0;      // where the terminal cursor is; 0 = not known
  std::string sgr_;                    // the terminal's current SGR; "" = not known
  Codeset codeset_ = Codeset::Utf8;
  bool colour_ = true;
  bool lineDrawing_ = false;  // the line-drawing set is selected
};

}  // namespace mw
