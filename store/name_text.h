#pragma once
// The characters a food's name and unit may hold: those of code page 437
// that are letters, digits and signs (ASCII; the accented letters, currency
// signs, fractions and quotes of codes 128 to 175; the Greek letters and
// mathematical signs of 224 to 254). Each is stored as its code page 437
// byte and shown as itself; the control glyphs, the line and block drawing
// and the blank of code 255 are refused, as is whatever the set lacks.
#include <cstdint>
#include <string>
#include <string_view>

namespace mw {

bool isNameCharacter(std::uint8_t code);

// A character as a refusal names it: its glyph in quotes and its code point
// ("\"\xC4\" (U+2500)", the glyph as a code page 437 byte), or the code
// point alone when code page 437 has no glyph for it ("U+2713").
std::string characterName(char32_t codePoint);

// Why a character cannot stand in a name or unit, after what names it.
inline constexpr std::string_view NotANameCharacter = "is not a letter or sign Mealwise keeps";

// A name or unit read as UTF-8 (from an import): its code page 437 bytes,
// or, when a character cannot be kept, why not. `shown` is the text as the
// screen can show it (? for what it cannot), for the refusal to quote.
struct NameText {
  std::string text;
  std::string problem;  // "" when every character was kept
  std::string shown;
};
NameText nameTextFromUtf8(std::string_view utf8);

}  // namespace mw
