#pragma once
// The PC character set (code page 437): each of the 256 codes as the glyph the
// PC shows for it, in UTF-8, and back from a typed Unicode character.
#include <cstdint>
#include <optional>
#include <string_view>

namespace mw::cp437 {

// The glyph of a code as UTF-8. Codes below 32 and 127 are glyphs too (16 is
// a right-pointing triangle, 24 an up arrow), never control actions; 0 and
// 255 show as a blank.
std::string_view glyph(std::uint8_t code);

// The Unicode code point of a code's glyph (0 and 255 give U+0020 and U+00A0).
char32_t codePoint(std::uint8_t code);

// The code whose glyph is this character, if there is one. ASCII 32 to 126
// maps to itself; control characters below 32 and 127 give none (they are
// keys, not glyphs).
std::optional<std::uint8_t> fromCodePoint(char32_t cp);

}  // namespace mw::cp437
