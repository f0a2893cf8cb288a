// The page window drawn over whatever the screen holds, its lines, its wait
// for a key, and the error screen.
#include "pages/viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/error.h"
#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace {

std::string chars(int code, int n) { return std::string(static_cast<std::size_t>(n), static_cast<char>(code)); }

// A picture standing for the menu's screen: every cell a letter in 7 on 1.
void paintBackground(mw::Screen& s) {
  // The letters change from row to row and none is a blank, so a cell cleared or moved by mistake
  // shows up. Row 25 gets 79 characters, which leaves its last cell as it was.
  for (int r = 1; r <= 25; ++r) s.writeAt(r, 1, std::string(r == 25 ? 79 : 80, static_cast<char>('a' + r % 26)), 7, 1);
}

// The window covers rows 5 to 22 and columns 8 to 72. Its shadow lies one cell down and to the
// left: column 7 on rows 6 to 23, and row 23 on columns 7 to 71.
bool inWindowOrShadow(int r, int c) {
  return (r >= 5 && r <= 22 && c >= 8 && c <= 72) || (c == 7 && r >= 6 && r <= 23) || (r == 23 && c >= 7 && c <= 71);
}

// Builds a page in the stored form: the first item, n text lines and the end item. With n at 16
// the text fills the rows 6 to 21 exactly.
std::vector<std::string> lines(int n) {
  std::vector<std::string> items{"16"};
  for (int i = 1; i <= n; ++i) items.push_back("line " + std::to_string(i));
  items.push_back("stop");
  return items;
}

// Each test gets a new console and state. screen refers into console, so it must be declared after
// it. An untouched state shows a content page, which waits for a key, with topRow at 5, the row of
// the upper border.
struct Viewer : ::testing::Test {
  mw::HeadlessConsole console;
  mw::Screen& screen = console.screen();
  mw::ViewerState state;
};

TEST_F(Viewer, ContentPageDrawsTheWindowExactlyAndLeavesTheRestOfTheScreen) {
  paintBackground(screen);
  // This is a copy, not a reference, so it keeps the picture from before the window was drawn.
  mw::Screen before = screen;
  mw::PageData data({{"p", lines(16)}});
  console.type("q");
  mw::ShowPage(console, data, "p", state);

  EXPECT_EQ(console.keysLeft(), 0u) << "a content page waits for one key";
  EXPECT_EQ(screen.text(5, 8, 65), chars(201, 1) + chars(205, 63) + chars(187, 1));
  for (int r = 6; r <= 21; ++r) {
    std::string text = "line " + std::to_string(r - 5);
    EXPECT_EQ(screen.text(r, 8, 65), chars(186, 1) + " " + text + std::string(62 - text.size(), ' ') + chars(186, 1))
        << "row " << r;
  }
  // 2 + 13 + 48 fill the 63 cells between the corners, which puts the prompt at column 11.
  EXPECT_EQ(screen.text(22, 8, 65), chars(200, 1) + chars(205, 2) + " press a key " + chars(205, 48) + chars(188, 1));
  EXPECT_EQ(screen.text(23, 7, 65), std::string(65, ' '));

  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) {
      const mw::Cell& cell = screen.cell(r, c);
      if (!inWindowOrShadow(r, c)) {
        // The outside is tested first, so the column 7 and row 23 cells that reach the next branch
        // belong to the shadow. ASSERT stops at the first wrong cell instead of reporting
        // hundreds.
        ASSERT_EQ(cell, before.cell(r, c)) << "outside the window at " << r << "," << c;
      } else if (c == 7 || r == 23) {
        ASSERT_EQ(cell.ch, ' ') << r << "," << c;
        ASSERT_EQ(cell.fg(), 0) << r << "," << c;
        ASSERT_EQ(cell.bg(), 0) << r << "," << c;
      } else {
        ASSERT_EQ(cell.fg(), 1) << r << "," << c;
        ASSERT_EQ(cell.bg(), 3) << r << "," << c;
      }
    }
}

TEST_F(Viewer, ShortPageLeavesTheRestOfTheWindowBlank) {
  paintBackground(screen);
  mw::PageData data({{"p", lines(10)}});
  console.type(" ");
  mw::ShowPage(console, data, "p", state);
  EXPECT_EQ(screen.text(15, 10, 7), "line 10");
  for (int r = 16; r <= 21; ++r) EXPECT_EQ(screen.text(r, 8, 65), chars(186, 1) + chars(' ', 63) + chars(186, 1));
  EXPECT_EQ(screen.text(22, 11, 13), " press a key ");
  EXPECT_EQ(screen.text(23, 7, 65), std::string(65, ' '));
  // topRow starts at 5, and ten lines bring it to 15, the row of the last line written.
  EXPECT_EQ(state.topRow, 15) << "the top row advances by one per line written";
}

TEST_F(Viewer, EmptyItemLeavesItsRowBlankAndLinesKeepTheirLeadingBlanks) {
  mw::PageData data({{"p", {"16", "first", "", "      indented", "stop"}}});
  console.type("k");
  mw::ShowPage(console, data, "p", state);
  EXPECT_EQ(screen.text(6, 9, 7), " first ");
  EXPECT_EQ(screen.text(7, 9, 63), std::string(63, ' '));
  // The line's own six blanks follow the one at column 9, so the word starts at column 16.
  EXPECT_EQ(screen.text(8, 9, 16), "       indented ");
}

TEST_F(Viewer, ContentPageTakesAnExtendedKeyAsOneKey) {
  mw::PageData data({{"p", lines(3)}});
  console.press(mw::key::F1).type("x");
  mw::ShowPage(console, data, "p", state);
  EXPECT_EQ(console.keysLeft(), 1u);
  // F1 must be taken whole: if a part of it were left over, the next key read would not be x.
  EXPECT_EQ(console.readKey(), "x");
}

TEST_F(Viewer, ContentPageWithoutAKeyKeepsWaiting) {
  mw::PageData data({{"p", lines(3)}});
  // The end of the script stands for a user who presses nothing: the page asks for a key and does
  // not return without one.
  EXPECT_THROW(mw::ShowPage(console, data, "p", state), mw::ScriptExhausted);
}

TEST_F(Viewer, MessagePageHasTheDoubleLineBorderAndDoesNotWait) {
  // The three empty items use up rows 6 to 8, and 13 blanks from column 10 put the word at row 9,
  // column 23.
  mw::PageData data({{"p", {"16", "", "", "", "             hello", "stop"}}});
  state.messageMode = true;
  console.type("z");
  mw::ShowPage(console, data, "p", state);
  EXPECT_EQ(console.keysLeft(), 1u) << "a message page reads no key";
  EXPECT_EQ(screen.text(22, 8, 65), chars(200, 1) + chars(205, 63) + chars(188, 1));
  EXPECT_EQ(screen.text(9, 23, 5), "hello");
}

TEST_F(Viewer, PageIsReadFromItsFirstItemEachTime) {
  mw::PageData data({{"a", {"16", "alpha", "stop"}}, {"b", {"16", "beta", "stop"}}});
  state.messageMode = true;
  for (const char* name : {"b", "a", "b"}) {
    // ShowPage moves topRow down and does not set it back, so without this line the next page
    // would be written below the one before.
    state.topRow = 5;
    mw::ShowPage(console, data, name, state);
    // The blank after "beta" shows that the last letter of "alpha" was cleared when the window was
    // drawn again.
    EXPECT_EQ(screen.text(6, 10, 5), std::string(name) == "a" ? "alpha" : "beta ");
  }
}

TEST_F(Viewer, ReadingPastTheLastItemIsError4AndAnUnknownPageError5) {
  state.messageMode = true;
  mw::PageData unfinished({{"a", {"16", "no end item"}}});
  try {
    mw::ShowPage(console, unfinished, "a", state);
    FAIL() << "no error";
  } catch (const mw::Error& e) {
    EXPECT_EQ(e.number(), 4);
  }
  // A page without its end item runs on into the next page's items.
  mw::PageData runOn({{"a", {"16", "one"}}, {"b", {"16", "two", "stop"}}});
  state.topRow = 5;
  mw::ShowPage(console, runOn, "a", state);
  // The end of page a is missing, so the first item of b is written as plain text: "one" is on row
  // 6, "16" on row 7 and "two" on row 8.
  EXPECT_EQ(screen.text(8, 10, 3), "two");
  try {
    mw::ShowPage(console, runOn, "c", state);
    FAIL() << "no error";
  } catch (const mw::Error& e) {
    EXPECT_EQ(e.number(), 5);
  }
}

TEST(PageErrorScreen, ShowsTheLineForTheErrorNumberAndPausesTwoSeconds) {
  struct Case {
    int number;
    int row;
    std::string line;
  };
  // 21, 25 and 29 share the printer line at row 14 and 53 has the file line. The others, 20 and 30
  // beside them included, show their number at row 16 with a blank on either side.
  const std::vector<Case> cases = {
      {53, 14, "    ..... FILE not found!"},  {21, 14, "  .....CHECK your Printer!"},
      {25, 14, "  .....CHECK your Printer!"}, {29, 14, "  .....CHECK your Printer!"},
      {20, 16, "The Error number is :  20 "}, {30, 16, "The Error number is :  30 "},
      {4, 16, "The Error number is :  4 "},   {64, 16, "The Error number is :  64 "},
  };
  for (const Case& c : cases) {
    mw::HeadlessConsole console;
    paintBackground(console.screen());
    mw::Screen before = console.screen();
    mw::PageErrorScreen(console, c.number);
    const mw::Screen& s = console.screen();
    SCOPED_TRACE(c.number);
    EXPECT_EQ(s.text(12, 28, 26), "An ERROR has occurred.....");
    // Reads one cell more than the line is long, so extra characters after it would fail the
    // check.
    EXPECT_EQ(s.text(c.row, 28, static_cast<int>(c.line.size()) + 1), c.line + " ");
    for (int r : {14, 16}) {
      if (r != c.row) {
        EXPECT_EQ(s.text(r, 9, 63), std::string(63, ' '));
      }
    }
    EXPECT_EQ(s.text(22, 8, 65), chars(200, 1) + chars(205, 63) + chars(188, 1));
    EXPECT_EQ(s.cell(12, 28).fg(), 1);
    EXPECT_EQ(s.cell(12, 28).bg(), 3);
    // A cell outside the window keeps the background, so the error screen too is drawn over what
    // was there.
    EXPECT_EQ(s.cell(2, 2), before.cell(2, 2));
    EXPECT_EQ(console.pauses(), std::vector<double>{2});
  }
}

}  // namespace
