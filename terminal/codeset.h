#pragma once
// The character set of the user's locale, and how each code page 437 glyph
// goes out in it. Pure: the locale's codeset name is read in platform/.
//
// In UTF-8 every glyph is shown as it is. In a legacy codeset a glyph the
// set has goes out as its byte; a line, corner or shade it lacks goes out
// through the terminal's line-drawing set (the VT100 special graphics, the
// double lines drawn single); the full block becomes a blank in the block's
// colour; anything else becomes a plain ASCII stand-in.
// Every glyph stays one column wide, so no layout shifts.
#include <cstdint>
#include <optional>
#include <string_view>

namespace mw {

enum class Codeset { Utf8, Latin1, Latin9, Ascii };

// From the codeset name the C library gives ("UTF-8", "ISO-8859-1",
// "ANSI_X3.4-1968" ...). Spelling of case, '-' and '_' does not matter;
// a codeset not known here is taken as plain ASCII, which every terminal shows.
Codeset codesetNamed(std::string_view name);

struct GlyphBytes {
  std::string_view bytes;    // what to send: one column on the terminal
  bool lineDrawing = false;  // send with the line-drawing set selected
  bool solid = false;        // a blank to be shown in the foreground colour
};

// How code `code` is shown in `set`.
GlyphBytes glyphIn(Codeset set, std::uint8_t code);

// The code page 437 code of a character typed as the single byte `byte`
// (0x80 and up) of a legacy codeset; none when it has no code page 437 glyph.
std::optional<std::uint8_t> fromLegacyByte(Codeset set, std::uint8_t byte);

}  // namespace mw
