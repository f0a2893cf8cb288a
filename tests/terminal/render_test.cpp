#include "terminal/render.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "terminal/cp437.h"

namespace {

using mw::Cell;
using mw::Renderer;
using mw::Screen;

// A small terminal that understands what the renderer may send (cursor
// moves, SGR, clear, UTF-8 glyphs) with autowrap off, as the console sets it.
// It keeps each cell as a code page 437 code and attribute, so its picture
// can be compared with the page the renderer was given.
//
// For a legacy codeset it keeps, instead, each cell's byte and whether the
// line-drawing set was selected for it (ESC ( 0 and ESC ( B).
class FakeTerminal {
 public:
  explicit FakeTerminal(mw::Codeset set = mw::Codeset::Utf8) : set_(set) { cells_.fill(Cell{'?', 0x00}); }

  struct Shown {
    char byte = '?';
    bool lineDrawing = false;
    bool operator==(const Shown&) const = default;
  };

  void feed(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      auto c = static_cast<unsigned char>(bytes[i]);
      if (c == 0x1b && set_ != mw::Codeset::Utf8 && i + 2 < bytes.size() && bytes[i + 1] == '(') {
        ASSERT_TRUE(bytes[i + 2] == '0' || bytes[i + 2] == 'B');
        lineDrawing_ = bytes[i + 2] == '0';
        i += 3;
        continue;
      }
      if (c == 0x1b) {
        ASSERT_LT(i + 1, bytes.size());
        ASSERT_EQ(bytes[i + 1], '[') << "only CSI sequences expected";
        std::size_t j = i + 2;
        while (j < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[j])) || bytes[j] == ';')) ++j;
        ASSERT_LT(j, bytes.size());
        csi(bytes.substr(i + 2, j - i - 2), bytes[j]);
        i = j + 1;
        continue;
      }
      ASSERT_GE(c, 0x20) << "a control character would act, not draw";
      if (set_ != mw::Codeset::Utf8) {
        ASSERT_TRUE(c < 0x7F || c >= 0xA0) << "a C1 control would act, not draw";
        raw_[(row_ - 1) * 80 + (col_ - 1)] = Shown{static_cast<char>(c), lineDrawing_};
        if (col_ < 80) ++col_;
        ++i;
        continue;
      }
      std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      char32_t cp = len == 1 ? c : c & (0x3F >> (len - 1));
      for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
      i += len;
      draw(cp);
    }
  }

  const Screen::Page& cells() const { return cells_; }
  const std::array<Shown, 2000>& raw() const { return raw_; }
  bool lineDrawing() const { return lineDrawing_; }
  int row() const { return row_; }
  int col() const { return col_; }

 private:
  static std::vector<int> numbers(const std::string& params) {
    std::vector<int> out;
    std::size_t pos = 0;
    while (pos <= params.size()) {
      std::size_t semi = params.find(';', pos);
      if (semi == std::string::npos) semi = params.size();
      out.push_back(semi == pos ? -1 : std::stoi(params.substr(pos, semi - pos)));
      pos = semi + 1;
    }
    return out;
  }

  void csi(const std::string& params, char f) {
    std::vector<int> n = numbers(params);
    auto arg = [&](std::size_t k, int dflt) { return k < n.size() && n[k] >= 0 ? n[k] : dflt; };
    switch (f) {
      case 'H': row_ = arg(0, 1), col_ = arg(1, 1); break;
      case 'C': col_ = std::min(80, col_ + arg(0, 1)); break;
      case 'D': col_ = std::max(1, col_ - arg(0, 1)); break;
      case 'J': cells_.fill(Cell{' ', attr_}); break;
      case 'm':
        for (int v : n) sgr(v < 0 ? 0 : v);
        break;
      default: FAIL() << "unexpected CSI final " << f;
    }
  }

  void sgr(int v) {
    static constexpr int pc[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // ANSI colour to PC colour
    int fg = attr_ & 0x0F, bg = (attr_ >> 4) & 7, blink = attr_ & 0x80;
    if (v == 0)
      fg = 7, bg = 0, blink = 0;
    else if (v == 5)
      blink = 0x80;
    else if (v >= 30 && v <= 37)
      fg = pc[v - 30];
    else if (v >= 90 && v <= 97)
      fg = 8 + pc[v - 90];
    else if (v >= 40 && v <= 47)
      bg = pc[v - 40];
    else if (v >= 100 && v <= 107 && set_ != mw::Codeset::Utf8)
      bg = pc[v - 100];  // a bright background: only a full block in a legacy codeset uses one
    else
      ADD_FAILURE() << "unexpected SGR " << v;
    // (Reverse video and bold come only from a renderer without colour.)
    attr_ = static_cast<std::uint8_t>(fg | (bg << 4) | blink);
  }

  void draw(char32_t cp) {
    // The house glyph of 127 is never typed, so the table does not map it back.
    auto code = cp == U' '        ? std::optional<std::uint8_t>(' ')
                : cp == U'\u2302' ? std::optional<std::uint8_t>(127)
                                  : mw::cp437::fromCodePoint(cp);
    ASSERT_TRUE(code.has_value());
    cells_[(row_ - 1) * 80 + (col_ - 1)] = Cell{*code, attr_};
    if (col_ < 80) ++col_;  // autowrap off: the last column keeps the cursor
  }

  mw::Codeset set_;
  bool lineDrawing_ = false;
  std::array<Shown, 2000> raw_{};
  Screen::Page cells_;
  std::uint8_t attr_ = 0x07;
  int row_ = 1, col_ = 1;
};

// Blanks shown for 0, 32 and 255 are one glyph; compare them as blanks.
Screen::Page asShown(Screen::Page p) {
  for (Cell& c : p)
    if (c.ch == 0 || c.ch == 255) c.ch = ' ';
  return p;
}

Screen::Page randomPage(std::mt19937& rng) {
  Screen::Page p;
  std::uniform_int_distribution<int> byte(0, 255);
  for (Cell& c : p) c = Cell{static_cast<std::uint8_t>(byte(rng)), static_cast<std::uint8_t>(byte(rng))};
  return p;
}

TEST(Renderer, SuccessiveUpdatesLeaveTheTerminalShowingEachPage) {
  std::mt19937 rng(437);
  Renderer r;
  FakeTerminal t;
  Screen::Page page = randomPage(rng);
  std::uniform_int_distribution<int> cellNo(0, 1999), byte(0, 255), rowNo(1, 25), colNo(1, 80);
  for (int round = 0; round < 60; ++round) {
    // Changes of every shape: single cells, runs, whole rows, the last column.
    int changes = round % 3 == 0 ? 1 : round % 3 == 1 ? 30 : 400;
    for (int k = 0; k < changes; ++k) {
      Cell& c = page[cellNo(rng)];
      c.ch = static_cast<std::uint8_t>(byte(rng));
      if (k % 2) c.attr = static_cast<std::uint8_t>(byte(rng));
    }
    int row = rowNo(rng), col = colNo(rng);
    if (round % 2 == 0) {
      // A glyph in the last column, the cursor just left of it afterwards.
      page[(row - 1) * 80 + 79].ch = static_cast<std::uint8_t>(byte(rng) | 1);
      col = 76 + (round / 2) % 5;
    }
    t.feed(r.update(page, row, col));
    ASSERT_EQ(t.cells(), asShown(page)) << "round " << round;
    ASSERT_EQ(t.row(), row);
    ASSERT_EQ(t.col(), col);
  }
}

TEST(Renderer, OnlyChangedCellsAreSent) {
  Screen::Page page;
  page.fill(Cell{' ', 0x17});
  Renderer r;
  std::string first = r.update(page, 1, 1);
  EXPECT_NE(first.find("\x1b[2J"), std::string::npos) << "an unknown terminal is cleared first";

  EXPECT_EQ(r.update(page, 1, 1), "") << "nothing changed, nothing sent";
  EXPECT_EQ(r.update(page, 12, 40), "\x1b[12;40H") << "only the cursor moved";

  page[(5 - 1) * 80 + (10 - 1)] = Cell{196, 0x17};
  std::string one = r.update(page, 12, 40);
  EXPECT_EQ(one, "\x1b[5;10H\xe2\x94\x80\x1b[12;40H") << ::testing::PrintToString(one);

  page[(7 - 1) * 80 + (1 - 1)] = Cell{'A', 0x4E};
  std::string coloured = r.update(page, 7, 2);
  EXPECT_EQ(coloured, "\x1b[7H\x1b[0;93;41mA") << ::testing::PrintToString(coloured);
}

TEST(Renderer, ColoursAsSgr) {
  struct {
    std::uint8_t attr;
    const char* sgr;
  } cases[] = {
      {0x07, "\x1b[0;37;40m"},    // grey on black
      {0x17, "\x1b[0;37;44m"},    // 7 on 1: text
      {0x71, "\x1b[0;34;47m"},    // 1 on 7: input fields
      {0x47, "\x1b[0;37;41m"},    // 7 on 4: column titles
      {0x57, "\x1b[0;37;45m"},    // 7 on 5: hints
      {0x00, "\x1b[0;30;40m"},    // 0 on 0: shadows
      {0x08, "\x1b[0;90;40m"},    // dark grey
      {0x0F, "\x1b[0;97;40m"},    // bright white
      {0x36, "\x1b[0;33;46m"},    // brown on cyan
      {0x9F, "\x1b[0;97;44;5m"},  // 31 on 1: blinking bright white
  };
  for (const auto& c : cases) EXPECT_EQ(Renderer::sgr(c.attr), c.sgr) << int(c.attr);
}

TEST(Renderer, AssumedPictureIsNotPaintedAgain) {
  std::mt19937 rng(25);
  Screen::Page shown = randomPage(rng);
  Renderer r;
  r.assume(shown, 3, 4);
  EXPECT_EQ(r.update(shown, 3, 4), "");
  // A window drawn over it: only the window's cells go out.
  Screen::Page next = shown;
  for (int c = 20; c < 30; ++c) next[(10 - 1) * 80 + c] = Cell{205, 0x4F};
  std::string out = r.update(next, 10, 21);
  EXPECT_LT(out.size(), 60u);
  EXPECT_EQ(out.find("\x1b[2J"), std::string::npos);
}

TEST(Renderer, InvalidateRepaintsEverything) {
  Screen::Page page;
  page.fill(Cell{'x', 0x17});
  Renderer r;
  r.update(page, 1, 1);
  r.invalidate();
  FakeTerminal t;
  t.feed(r.update(page, 25, 80));
  EXPECT_EQ(t.cells(), page);
  EXPECT_EQ(t.row(), 25);
  EXPECT_EQ(t.col(), 80);
}

TEST(Renderer, LegacyCodesetsGetEachCellAsTheCodesetShowsIt) {
  std::mt19937 rng(850);
  for (mw::Codeset set : {mw::Codeset::Latin1, mw::Codeset::Latin9, mw::Codeset::Ascii}) {
    Renderer r(set);
    FakeTerminal t(set);
    Screen::Page page = randomPage(rng);
    std::uniform_int_distribution<int> cellNo(0, 1999), byte(0, 255);
    for (int round = 0; round < 20; ++round) {
      for (int k = 0; k < 150; ++k) page[cellNo(rng)].ch = static_cast<std::uint8_t>(byte(rng));
      t.feed(r.update(page, 3, 7));
      for (int i = 0; i < 2000; ++i) {
        mw::GlyphBytes g = mw::glyphIn(set, page[i].ch);
        ASSERT_EQ(g.bytes.size(), 1u);
        ASSERT_EQ(t.raw()[i], (FakeTerminal::Shown{g.bytes[0], g.lineDrawing}))
            << "cell " << i << " code " << int(page[i].ch) << " round " << round;
      }
      EXPECT_FALSE(t.lineDrawing()) << "left in the line-drawing set";
      EXPECT_EQ(t.row(), 3);
      EXPECT_EQ(t.col(), 7);
    }
  }
}

TEST(Renderer, LegacyBoxIsDrawnThroughTheLineDrawingSet) {
  Screen::Page page;
  page.fill(Cell{' ', 0x17});
  page[0] = Cell{201, 0x17};  // a double corner and line, then a letter
  page[1] = Cell{205, 0x17};
  page[2] = Cell{130, 0x17};
  Renderer r(mw::Codeset::Latin1);
  r.update(page, 1, 1);
  page[80] = Cell{200, 0x17};
  page[81] = Cell{'A', 0x17};
  EXPECT_EQ(r.update(page, 1, 1), "\x1b[2H\x1b(0m\x1b(BA\x1b[1H") << "only the changed cells, the set put back";
  Renderer utf8;
  EXPECT_EQ(utf8.update(page, 1, 1).find("\x1b("), std::string::npos) << "UTF-8 needs no set switch";
}

TEST(Renderer, LegacyFullBlockIsABlankInTheBlocksColour) {
  Screen::Page page;
  page.fill(Cell{' ', 0x17});
  page[0] = Cell{219, 0x15};  // magenta block on blue
  page[1] = Cell{219, 0x0D};  // bright magenta block on black
  Renderer r(mw::Codeset::Ascii);
  std::string out = r.update(page, 1, 1);
  EXPECT_NE(out.find("\x1b[0;34;45m \x1b[0;30;105m \x1b[0;37;44m "), std::string::npos)
      << ::testing::PrintToString(out);
  Renderer mono(mw::Codeset::Ascii, false);
  EXPECT_NE(mono.update(page, 1, 1).find("\x1b[0;7m  \x1b[0m "), std::string::npos);
}

TEST(Renderer, WithoutColourReverseVideoMarksBarsAndFields) {
  struct {
    std::uint8_t attr;
    const char* sgr;
  } cases[] = {
      {0x17, "\x1b[0m"},      // 7 on 1: text
      {0x71, "\x1b[0;7m"},    // 1 on 7: input fields and the cursor bar
      {0x31, "\x1b[0;7m"},    // 1 on 3: the page window
      {0x47, "\x1b[0m"},      // 7 on 4: column titles
      {0x1F, "\x1b[0;1m"},    // bright white on blue
      {0x9F, "\x1b[0;1;5m"},  // blinking bright white
      {0x00, "\x1b[0m"},      // shadows
  };
  for (const auto& c : cases) EXPECT_EQ(Renderer::monoSgr(c.attr), c.sgr) << int(c.attr);

  Screen::Page page;
  page.fill(Cell{' ', 0x17});
  page[0] = Cell{'X', 0x44};  // unseen in colour: red on red
  page[1] = Cell{'Y', 0x71};
  Renderer r(mw::Codeset::Utf8, false);
  std::string out = r.update(page, 1, 1);
  // Every SGR sent is one of reset, reverse, bold and blink.
  for (std::size_t at = out.find("\x1b["); at != std::string::npos; at = out.find("\x1b[", at + 1)) {
    std::size_t end = out.find_first_not_of("0123456789;", at + 2);
    ASSERT_NE(end, std::string::npos);
    if (out[end] != 'm') continue;
    const std::string params = out.substr(at + 2, end - at - 2);
    EXPECT_TRUE(params.rfind("0", 0) == 0 && params.find_first_not_of("0;157") == std::string::npos)
        << "a colour in " << params;
  }
  EXPECT_EQ(out.find('X'), std::string::npos) << "a character in its background colour stays unseen";
  EXPECT_NE(out.find("\x1b[0;7mY"), std::string::npos) << ::testing::PrintToString(out);
}

}  // namespace
