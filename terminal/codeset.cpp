#include "terminal/codeset.h"

#include <array>
#include <cctype>
#include <string>

#include "terminal/cp437.h"

namespace mw {

namespace {

// The VT100 line-drawing letter for the lines, corners and shades of code
// page 437 (179 to 218 and the shades), by the arms each one has: double
// lines have only single ones in that set.
char lineDrawingLetter(std::uint8_t code) {
  static constexpr char kBoxes[] = "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";  // 179 .. 218
  if (code >= 179 && code <= 218) return kBoxes[code - 179];
  switch (code) {
    case 176:
    case 177:
    case 178: return 'a';  // shades: the checkerboard
    case 4: return '`';    // diamond
    case 7:
    case 249:
    case 250: return '~';  // bullets and the middle dot
    case 156: return '}';  // pound sign
    case 227: return '{';  // pi
    case 241: return 'g';  // plus-minus
    case 242: return 'z';  // greater or equal
    case 243: return 'y';  // less or equal
    case 248: return 'f';  // degree
    default: return 0;
  }
}

// One-column ASCII stand-ins for every code above 127 and the symbols below
// 32: the letter without its accent, the nearest sign otherwise.
constexpr std::string_view kAsciiHigh =
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--//!<>"                      // 128 .. 175
    "###|++++++|+++++++++-++++++++=+++++++++++++####="                      // 176 .. 223
    "aBGpSsutFOOd8fen=+><||/~o..vn2# ";                                     // 224 .. 255
constexpr std::string_view kAsciiLow = " oo****ooo*o****><|!PS_|^v><L-^v";  // 0 .. 31
static_assert(kAsciiHigh.size() == 128 && kAsciiLow.size() == 32);

char asciiStandIn(std::uint8_t code) {
  if (code >= 32 && code < 127) return static_cast<char>(code);
  if (code < 32) return kAsciiLow[code];
  if (code == 127) return '^';
  return kAsciiHigh[code - 128];
}

// The Unicode character of a legacy byte (0x80 and up); 0 for the C1 controls.
char32_t legacyCodePoint(Codeset set, std::uint8_t byte) {
  if (byte < 0xA0) return 0;
  if (set == Codeset::Latin9) {
    switch (byte) {
      case 0xA4: return 0x20AC;
      case 0xA6: return 0x0160;
      case 0xA8: return 0x0161;
      case 0xB4: return 0x017D;
      case 0xB8: return 0x017E;
      case 0xBC: return 0x0152;
      case 0xBD: return 0x0153;
      case 0xBE: return 0x0178;
      default: break;
    }
  }
  return set == Codeset::Ascii ? 0 : byte;
}

// The byte of a Unicode character in a legacy codeset, 0 when it has none.
std::uint8_t legacyByte(Codeset set, char32_t cp) {
  if (cp >= 0x20 && cp < 0x7F) return static_cast<std::uint8_t>(cp);
  if (set == Codeset::Ascii || cp < 0xA1 || cp > 0xFF) return 0;  // U+00A0 is shown as a blank
  auto b = static_cast<std::uint8_t>(cp);
  return legacyCodePoint(set, b) == cp ? b : 0;
}

struct Entry {
  std::string bytes;
  bool lineDrawing = false;
  bool solid = false;
};

constexpr std::uint8_t kFullBlock = 219;
using Table = std::array<Entry, 256>;

Table tableFor(Codeset set) {
  Table t;
  for (int i = 0; i < 256; ++i) {
    auto code = static_cast<std::uint8_t>(i);
    Entry& e = t[code];
    if (set == Codeset::Utf8) {
      e.bytes = std::string(cp437::glyph(code));
    } else if (code == 0 || code == 255) {
      e.bytes = " ";
    } else if (code == kFullBlock) {
      e.bytes = " ";
      e.solid = true;
    } else if (std::uint8_t b = legacyByte(set, cp437::codePoint(code)); b != 0) {
      e.bytes = std::string(1, static_cast<char>(b));
    } else if (char l = lineDrawingLetter(code); l != 0) {
      e.bytes = std::string(1, l);
      e.lineDrawing = true;
    } else {
      e.bytes = std::string(1, asciiStandIn(code));
    }
  }
  return t;
}

const Table& table(Codeset set) {
  static const Table utf8 = tableFor(Codeset::Utf8), latin1 = tableFor(Codeset::Latin1),
                     latin9 = tableFor(Codeset::Latin9), ascii = tableFor(Codeset::Ascii);
  switch (set) {
    case Codeset::Utf8: return utf8;
    case Codeset::Latin1: return latin1;
    case Codeset::Latin9: return latin9;
    case Codeset::Ascii: break;
  }
  return ascii;
}

}  // namespace

Codeset codesetNamed(std::string_view name) {
  std::string n;
  for (char c : name)
    if (c != '-' && c != '_') n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (n == "UTF8") return Codeset::Utf8;
  if (n == "ISO88591" || n == "LATIN1" || n == "ISO885911987") return Codeset::Latin1;
  if (n == "ISO885915" || n == "LATIN9") return Codeset::Latin9;
  return Codeset::Ascii;
}

GlyphBytes glyphIn(Codeset set, std::uint8_t code) {
  const Entry& e = table(set)[code];
  return {e.bytes, e.lineDrawing, e.solid};
}

std::optional<std::uint8_t> fromLegacyByte(Codeset set, std::uint8_t byte) {
  char32_t cp = legacyCodePoint(set, byte);
  if (cp == 0) return std::nullopt;
  return cp437::fromCodePoint(cp);
}

}  // namespace mw
