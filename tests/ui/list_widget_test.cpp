/*
 * Covers the two key translators, pageKeyOf and pageKeyByCode, and the ListWidget that draws a
 * page of records with a highlighted bar. The widget gets its text from a callback by record
 * number, counted from 1, and its cursor decides which records are on the page. A test opens the
 * list at a record, draws the page, presses keys, and then reads the screen back through seen(),
 * so the cursor's state and the drawn cells are checked against each other.
 */
#include "ui/list_widget.h"

#include <gtest/gtest.h>

#include <vector>

#include "terminal/keys.h"

namespace {

namespace key = mw::key;
using mw::PageKey;

// Lines on rows 4 to 8 and text in columns 3 to 8, which puts the side rule in column 9. Five rows
// are few enough to scroll with a handful of keys.
constexpr mw::ListLayout Small{.firstRow = 4, .rows = 5, .column = 3, .width = 6, .sideRule = true};

std::string recordText(long n) { return "R" + std::to_string(n); }

// The text of each line of the page, and the lines in the bar's colours.
struct Seen {
  std::vector<std::string> lines;
  // A list rather than one number, so that a bar left behind on an old line shows up as a second
  // entry.
  std::vector<int> barLines;
};

Seen seen(const mw::Screen& s, const mw::ListLayout& l) {
  Seen out;
  for (int i = 0; i < l.rows; ++i) {
    std::string t = s.text(l.firstRow + i, l.column, l.width);
    // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole string is
    // erased and the line reads as "".
    t.erase(t.find_last_not_of(' ') + 1);
    out.lines.push_back(t);
    // 0x71 is the bar's 1 on 7; ordinary lines are 0x17. The first column stands for the whole
    // line.
    if (s.cell(l.firstRow + i, l.column).attr == 0x71) out.barLines.push_back(i);
  }
  return out;
}

TEST(PageKeys, WholeKeysAndKeysByCode) {
  struct Case {
    std::string k;
    std::optional<PageKey> whole, byCode;
  } cases[] = {
      {key::Up, PageKey::Up, PageKey::Up},
      {key::Down, PageKey::Down, PageKey::Down},
      {key::PgUp, PageKey::PageUp, PageKey::PageUp},
      {key::PgDn, PageKey::PageDown, PageKey::PageDown},
      {key::Home, PageKey::Home, std::nullopt},
      {key::End, PageKey::End, std::nullopt},
      {"H", std::nullopt, PageKey::Up},
      {"P", std::nullopt, PageKey::Down},
      {"I", std::nullopt, PageKey::PageUp},
      {"Q", std::nullopt, PageKey::PageDown},
      {"h", std::nullopt, std::nullopt},
      {key::Enter, std::nullopt, std::nullopt},
      {key::Left, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(key::code(c.k));
    EXPECT_EQ(mw::pageKeyOf(c.k), c.whole);
    EXPECT_EQ(mw::pageKeyByCode(c.k), c.byCode);
  }
}

TEST(ListWidget, DrawsThePageWithTheBarAndBlanksBelowTheLast) {
  mw::Screen s;
  for (auto& cell : s.page(0)) cell = mw::Cell{'#', 0x20};
  mw::ListWidget list(s, Small, 7, recordText);
  // Record 5 of 7 becomes the top of the page, so three records are shown and two lines stay
  // blank.
  list.openAt(5);
  list.drawPage();
  const Seen page = seen(s, Small);
  EXPECT_EQ(page.lines, (std::vector<std::string>{"R5", "R6", "R7", "", ""}));
  EXPECT_EQ(page.barLines, std::vector<int>{0});
  EXPECT_EQ(list.barRow(), 4);
  EXPECT_EQ(s.cell(5, 3).attr, 0x17);
  EXPECT_EQ(s.cell(7, 3).attr, 0x17) << "blank lines in 7 on 1";
  // The side rule stands beside the records only; nothing outside the lines changes.
  EXPECT_EQ(s.cell(6, 9).ch, 179);
  // Row 7 is the first line without a record, so column 9 keeps its marker there.
  EXPECT_EQ(s.cell(7, 9).ch, '#');
  EXPECT_EQ(s.cell(4, 2).ch, '#');
  EXPECT_EQ(s.cell(9, 3).ch, '#');
}

TEST(ListWidget, PressMovesTheBarAndDrawsWhatMoved) {
  // Paging keeps one record in common. From records 1 to 5 the first PageDown moves the bar to 5,
  // and the second makes 5 the top and 9 the current record. PageUp from a page opened at 9 goes
  // back four, to 5.
  struct Case {
    const char* name;
    long count, openAt;
    std::vector<PageKey> keys;
    bool lastMoved;
    std::vector<std::string> lines;
    int bar;
  } cases[] = {
      {"down within the page", 9, 1, {PageKey::Down, PageKey::Down}, true, {"R1", "R2", "R3", "R4", "R5"}, 2},
      {"down past the page scrolls one",
       9,
       1,
       std::vector<PageKey>(5, PageKey::Down),
       true,
       {"R2", "R3", "R4", "R5", "R6"},
       4},
      {"up at the top scrolls back", 9, 4, {PageKey::Up}, true, {"R3", "R4", "R5", "R6", "R7"}, 0},
      {"up on record 1 stays", 9, 1, {PageKey::Up}, false, {"R1", "R2", "R3", "R4", "R5"}, 0},
      {"page down from the bar", 9, 1, {PageKey::PageDown}, true, {"R1", "R2", "R3", "R4", "R5"}, 4},
      {"page down near the end", 9, 1, {PageKey::PageDown, PageKey::PageDown}, true, {"R5", "R6", "R7", "R8", "R9"}, 4},
      {"page down to a short page", 9, 7, {PageKey::PageDown}, true, {"R7", "R8", "R9", "", ""}, 2},
      {"page up back by rows - 1", 9, 9, {PageKey::PageUp}, true, {"R5", "R6", "R7", "R8", "R9"}, 0},
      {"end then home", 9, 3, {PageKey::End, PageKey::Home}, true, {"R1", "R2", "R3", "R4", "R5"}, 0},
      {"end", 9, 3, {PageKey::End}, true, {"R5", "R6", "R7", "R8", "R9"}, 4},
      {"down on the last stays", 3, 3, {PageKey::Down}, false, {"R3", "", "", "", ""}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mw::Screen s;
    mw::ListWidget list(s, Small, c.count, recordText);
    list.openAt(c.openAt);
    list.drawPage();
    bool moved = false;
    // Keeps the result of the last key only, which is what lastMoved describes.
    for (PageKey k : c.keys) moved = list.press(k);
    EXPECT_EQ(moved, c.lastMoved);
    const Seen page = seen(s, Small);
    EXPECT_EQ(page.lines, c.lines);
    EXPECT_EQ(page.barLines, std::vector<int>{c.bar}) << "one bar, on the current record's line";
    EXPECT_EQ(list.cursor().barLine(), c.bar);
  }
}

TEST(ListWidget, AnEmptyListHasNoBarAndRecountOpensAtTheFirst) {
  mw::Screen s;
  mw::ListWidget list(s, Small, 0, recordText);
  list.drawPage();
  // Asking for the bar with no records must draw nothing in the bar's colours.
  list.drawBar(true);
  EXPECT_TRUE(seen(s, Small).barLines.empty());
  EXPECT_FALSE(list.press(PageKey::Down));
  list.recount(2);
  list.drawPage();
  EXPECT_EQ(seen(s, Small).lines, (std::vector<std::string>{"R1", "R2", "", "", ""}));
  EXPECT_EQ(seen(s, Small).barLines, std::vector<int>{0});
}

TEST(ListWidget, DrawBarLeavesTheCursorAfterTheTextAndTheRuleAlone) {
  mw::Screen s;
  mw::ListWidget list(s, Small, 3, [](long n) { return "a long name " + std::to_string(n); });
  list.drawPage();
  list.drawBar(false);
  EXPECT_EQ(s.text(4, 3, 6), "a long") << "cut to the width";
  EXPECT_EQ(s.cell(4, 3).attr, 0x17);
  list.drawBar(true);
  EXPECT_EQ(s.cell(4, 3).attr, 0x71);
  EXPECT_EQ(s.cell(4, 9).ch, 179);
  EXPECT_EQ(s.cell(4, 9).attr, 0x17);
  // The cursor ends just after the text, at column 3 + 6 = 9, and the bar's colours stay set, so
  // later output continues from there.
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.col(), 9);
  EXPECT_EQ(s.fg(), 1);
  EXPECT_EQ(s.bg(), 7);
}

}  // namespace
