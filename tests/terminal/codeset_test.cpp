/*
 * Checks both directions between code page 437 and the character set of a terminal. A codeset name
 * picks the set, glyphIn turns a code into what is sent to the screen, and fromLegacyByte turns a
 * typed byte back into a code. Tables pin single glyphs and bytes, while a sweep over all 256
 * codes holds the rules for the three one-byte sets, including that the two directions agree. The
 * tests share no state, so their order does not matter.
 */
#include "terminal/codeset.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "terminal/cp437.h"

namespace {

using mw::Codeset;

TEST(Codeset, NamedAsTheCLibraryNamesThem) {
  // Spellings with and without hyphens must give the same set, and a set without support, such as
  // KOI8-R, falls back to Ascii.
  const std::pair<const char*, Codeset> cases[] = {
      {"UTF-8", Codeset::Utf8},         {"utf8", Codeset::Utf8},
      {"ISO-8859-1", Codeset::Latin1},  {"iso88591", Codeset::Latin1},
      {"ISO-8859-15", Codeset::Latin9}, {"ANSI_X3.4-1968", Codeset::Ascii},
      {"KOI8-R", Codeset::Ascii},       {"", Codeset::Ascii},
  };
  for (const auto& [name, set] : cases) EXPECT_EQ(mw::codesetNamed(name), set) << name;
}

struct GlyphCase {
  Codeset set;
  int code;
  // When lineDrawing is true this is a letter of the terminal's special graphics set, so "q" then
  // means a horizontal line and not the letter q.
  const char* bytes;
  bool lineDrawing;
};

TEST(Codeset, EachGlyphAsTheCodesetShowsIt) {
  // The same code may need different bytes: 0xBD is ½ in Latin-1 but œ in Latin-9, so code 171 has
  // to become "/" there.
  const GlyphCase cases[] = {
      {Codeset::Utf8, 201, "╔", false},      {Codeset::Utf8, 176, "░", false},       // UTF-8 as it is
      {Codeset::Latin1, 130, "\xe9", false}, {Codeset::Latin9, 130, "\xe9", false},  // é is in both
      {Codeset::Ascii, 130, "e", false},                                             // the letter without accent
      {Codeset::Latin1, 171, "\xbd", false}, {Codeset::Latin9, 171, "/", false},     // ½ is not in Latin-9
      {Codeset::Latin1, 248, "\xb0", false}, {Codeset::Ascii, 248, "f", true},       // degree
      {Codeset::Latin1, 201, "l", true},     {Codeset::Latin1, 187, "k", true},      // double corners drawn single
      {Codeset::Latin1, 200, "m", true},     {Codeset::Latin1, 188, "j", true},
      {Codeset::Ascii, 205, "q", true},      {Codeset::Ascii, 186, "x", true},  // double lines
      {Codeset::Ascii, 196, "q", true},      {Codeset::Ascii, 179, "x", true},
      {Codeset::Ascii, 194, "w", true},      {Codeset::Ascii, 193, "v", true},  // tees
      {Codeset::Ascii, 195, "t", true},      {Codeset::Ascii, 180, "u", true},
      {Codeset::Ascii, 197, "n", true},      {Codeset::Latin1, 176, "a", true},      // shade
      {Codeset::Latin1, 220, "#", false},    {Codeset::Latin1, 223, "=", false},     // half blocks
      {Codeset::Latin1, 16, ">", false},     {Codeset::Latin1, 17, "<", false},      // triangles, never controls
      {Codeset::Latin1, 24, "^", false},     {Codeset::Latin1, 25, "v", false},      // arrows
      {Codeset::Latin1, 240, "=", false},    {Codeset::Latin1, 225, "\xdf", false},  // ≡, ß
      {Codeset::Ascii, 0, " ", false},       {Codeset::Latin1, 255, " ", false},     // the blanks
      {Codeset::Ascii, 'A', "A", false},     {Codeset::Latin9, '~', "~", false},
  };
  for (const auto& c : cases) {
    mw::GlyphBytes g = mw::glyphIn(c.set, static_cast<std::uint8_t>(c.code));
    EXPECT_EQ(g.bytes, c.bytes) << "code " << c.code << " set " << int(c.set);
    EXPECT_EQ(g.lineDrawing, c.lineDrawing) << "code " << c.code << " set " << int(c.set);
    EXPECT_FALSE(g.solid) << "code " << c.code;
  }
  // The full block is a blank in the block's colour where the set lacks it.
  for (Codeset set : {Codeset::Latin1, Codeset::Latin9, Codeset::Ascii}) {
    mw::GlyphBytes block = mw::glyphIn(set, 219);
    EXPECT_EQ(block.bytes, " ");
    // The byte alone equals that of codes 0 and 255, so solid is what tells a full block from a
    // blank.
    EXPECT_TRUE(block.solid);
  }
  EXPECT_FALSE(mw::glyphIn(Codeset::Utf8, 219).solid);
}

TEST(Codeset, LegacyGlyphsAreOneShowableByteAndTheSetsOwnWhereItHasThem) {
  // Special graphics letters for control pictures and scan lines, such as b and o, are left out,
  // so a glyph that used one fails here.
  const std::string_view lineDrawingLetters = "`afgjklmnqtuvwxyz{|}~";
  for (Codeset set : {Codeset::Latin1, Codeset::Latin9, Codeset::Ascii}) {
    for (int code = 0; code < 256; ++code) {
      mw::GlyphBytes g = mw::glyphIn(set, static_cast<std::uint8_t>(code));
      ASSERT_EQ(g.bytes.size(), 1u) << code;
      auto b = static_cast<unsigned char>(g.bytes[0]);
      // Above ASCII the range starts at 0xA1, which shuts out the C1 controls 0x80 to 0x9F and the
      // no-break space 0xA0.
      EXPECT_TRUE((b >= 0x20 && b < 0x7F) || (set != Codeset::Ascii && b >= 0xA1)) << code;
      if (g.lineDrawing) {
        EXPECT_NE(lineDrawingLetters.find(g.bytes[0]), std::string_view::npos) << code;
      }
    }
    // Every character of the set that code page 437 has is shown as itself
    // and typed back as the same code.
    for (int byte = 0xA1; byte < 0x100; ++byte) {
      auto code = mw::fromLegacyByte(set, static_cast<std::uint8_t>(byte));
      // Bytes without a code are skipped. Byte 0xBD is skipped in Latin-9, but in Latin-1 it gives
      // 171, which glyphIn must turn back into 0xBD.
      if (!code) continue;
      mw::GlyphBytes g = mw::glyphIn(set, *code);
      EXPECT_EQ(static_cast<unsigned char>(g.bytes[0]), byte) << "code " << int(*code);
      EXPECT_FALSE(g.lineDrawing);
    }
  }
}

TEST(Codeset, TypedLegacyBytesToCodePage437) {
  const struct {
    Codeset set;
    int byte;
    int code;  // -1: no key
  } cases[] = {
      {Codeset::Latin1, 0xE9, 130}, {Codeset::Latin9, 0xE9, 130},  // é
      {Codeset::Latin1, 0xFC, 129}, {Codeset::Latin1, 0xC4, 142},  // ü Ä
      {Codeset::Latin1, 0xA3, 156}, {Codeset::Latin1, 0xBD, 171},  // £ ½
      {Codeset::Latin9, 0xBD, -1},                                 // œ: no glyph of code page 437
      {Codeset::Latin9, 0xA4, -1},                                 // €
      {Codeset::Latin1, 0x85, -1},                                 // a C1 control
      {Codeset::Ascii, 0xE9, -1},                                  // no such character in ASCII
  };
  for (const auto& c : cases) {
    auto code = mw::fromLegacyByte(c.set, static_cast<std::uint8_t>(c.byte));
    // The marker is negative because 0 is itself a code.
    if (c.code < 0) {
      EXPECT_FALSE(code.has_value()) << c.byte;
    } else {
      // Stops here on a missing code, since the next line reads the value.
      ASSERT_TRUE(code.has_value()) << c.byte;
      EXPECT_EQ(*code, c.code) << c.byte;
    }
  }
}

}  // namespace
