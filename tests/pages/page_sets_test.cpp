// The page sets of mwinfo and mwmore: their number, order and length of
// pages, widths, and the message pages as they appear in the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "pages/page_set.h"
#include "pages/viewer.h"
#include "terminal/headless_console.h"

namespace {

// Returns a reference into the set, so the set must outlive it. A missing name throws, which fails
// the test at once and names the page.
const mw::Page& pageNamed(const mw::PageSet& set, const std::string& name) {
  auto it = std::find_if(set.pages.begin(), set.pages.end(), [&](const mw::Page& p) { return p.name == name; });
  if (it == set.pages.end()) throw std::runtime_error("no page " + name);
  return *it;
}

// Leaves out the first item and the closing "stop". The page must hold at least two items, or the
// range would run backwards.
std::vector<std::string> linesOf(const mw::Page& p) { return {p.items.begin() + 1, p.items.end() - 1}; }

// The window as a page leaves it (message mode, so no key is needed).
mw::HeadlessConsole shown(const mw::PageSet& set, const std::string& page) {
  mw::HeadlessConsole console;
  // The state is new for each call, so the page starts at the top row of the window. In message
  // mode a content page can be shown as well, without a key in the script.
  mw::PageData data(set.pages);
  mw::ViewerState state;
  state.messageMode = true;
  mw::ShowPage(console, data, page, state);
  return console;
}

std::string trimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// lengths follows the order of contentPages and counts text lines alone, without the first item
// and the end item.
struct SetCase {
  const char* program;
  mw::PageSet set;
  std::vector<std::size_t> lengths;
};

std::vector<SetCase> setCases() {
  return {{"mwinfo", mw::infoPageSet(), {10, 16, 16, 16}}, {"mwmore", mw::morePageSet(), {16, 16, 16}}};
}

TEST(PageSets, ContentPagesHaveTheirLengthsAndThePageFormat) {
  for (const SetCase& c : setCases()) {
    SCOPED_TRACE(c.program);
    ASSERT_EQ(c.set.contentPages.size(), c.lengths.size());
    for (std::size_t i = 0; i < c.lengths.size(); ++i) {
      const mw::Page& p = pageNamed(c.set, c.set.contentPages[i]);
      SCOPED_TRACE(p.name);
      ASSERT_GE(p.items.size(), 2u);
      EXPECT_EQ(p.items.front(), "16");
      EXPECT_EQ(p.items.back(), "stop");
      std::vector<std::string> lines = linesOf(p);
      EXPECT_EQ(lines.size(), c.lengths[i]);
      for (const std::string& line : lines) {
        // The window is 63 columns wide inside its border and text starts one column in, at column
        // 10, so 62 characters reach column 71.
        EXPECT_LE(line.size(), 62u) << line;
        // A page is read up to its "stop" item, so a text line with that word would cut the page
        // short.
        EXPECT_NE(line, "stop");
        EXPECT_NE(line, "16") << "the print-out would skip it";
        EXPECT_TRUE(line.empty() || line.back() != ' ') << "trailing blanks: [" << line << "]";
      }
    }
  }
}

TEST(PageSets, EveryPageOfTheSetIsComplete) {
  for (const SetCase& c : setCases()) {
    SCOPED_TRACE(c.program);
    // Both programs look these pages up by name, so each set needs its own copy; pageNamed throws
    // if one is absent.
    for (const std::string& name :
         {mw::pagename::Question, mw::pagename::Align, mw::pagename::Printing, mw::pagename::Loading}) {
      const mw::Page& p = pageNamed(c.set, name);
      EXPECT_EQ(p.items.front(), "16") << name;
      EXPECT_EQ(p.items.back(), "stop") << name;
    }
  }
}

TEST(PageSets, MessagePagesStandWhereTheyBelong) {
  // row and col are screen positions counted from 1, with col at the first letter of the text.
  struct Case {
    const char* program;
    std::string page;
    int row, col;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"mwinfo", mw::pagename::Question, 9, 21, "Would you like this message printed ?"},
      {"mwmore", mw::pagename::Question, 9, 23, "Would you like this list printed ?"},
      {"mwinfo", mw::pagename::Question, 12, 36, "(Y/N)"},
      {"mwmore", mw::pagename::Question, 12, 36, "(Y/N)"},
      {"mwinfo", mw::pagename::Align, 9, 23, "Align paper to top of page...."},
      {"mwmore", mw::pagename::Align, 12, 27, "....then press space-bar to print."},
      {"mwinfo", mw::pagename::Printing, 9, 23, "Please hold on...."},
      {"mwmore", mw::pagename::Printing, 12, 27, "....printing is in progress."},
      {"mwinfo", mw::pagename::Loading, 9, 23, "Please hold on...."},
      {"mwmore", mw::pagename::Loading, 12, 27, "....loading Main menu module."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.page + " row " + std::to_string(c.row));
    mw::PageSet set = std::string(c.program) == "mwinfo" ? mw::infoPageSet() : mw::morePageSet();
    mw::HeadlessConsole console = shown(set, c.page);
    // The row is read from column 9, so a text at column 23 has 23 - 9 = 14 blanks before it.
    // Comparing the row from there checks the position along with the words.
    std::string expected = std::string(static_cast<std::size_t>(c.col - 9), ' ') + c.text;
    EXPECT_EQ(trimRight(console.text(c.row, 9, 63)), expected);
    // Every other row of the window is blank.
    for (int r = 6; r <= 21; ++r) {
      // Rows 9 and 12 are left out for each case because a message page has text on both, and a
      // case checks one of them.
      if (r != 9 && r != 12) {
        EXPECT_EQ(console.text(r, 9, 63), std::string(63, ' ')) << "row " << r;
      }
    }
  }
}

TEST(PageSets, InfoTitlePageAndAddressStandWhereTheyBelong) {
  mw::PageSet set = mw::infoPageSet();
  mw::HeadlessConsole title = shown(set, set.contentPages[0]);
  // Columns 33 to 71 are the rest of the row inside the border. The heading is checked for its
  // place and its capitals, not for its words.
  std::string heading = trimRight(title.text(7, 33, 39));
  EXPECT_EQ(title.text(7, 9, 24), std::string(24, ' ')) << "the heading starts at column 33";
  ASSERT_FALSE(heading.empty());
  // The character is taken as unsigned because islower is undefined for negative values.
  EXPECT_TRUE(std::none_of(heading.begin(), heading.end(), [](unsigned char ch) { return std::islower(ch); }));
  for (int r : {9, 11}) {
    std::string row = title.text(r, 10, 62);
    std::size_t lead = row.find_first_not_of(' ');
    std::size_t trail = 62 - trimRight(row).size();
    ASSERT_NE(lead, std::string::npos) << "row " << r;
    // An odd number of spare columns cannot be halved: 41 characters in 62 leave 21, split 10 and
    // 11. The larger side comes first because these values are unsigned and a negative difference
    // would wrap round.
    EXPECT_LE(lead > trail ? lead - trail : trail - lead, 1u) << "row " << r << " is centred";
  }
  // The title page has ten lines, rows 6 to 15, and text stands on 7, 9 and 11 alone.
  for (int r : {6, 8, 10, 12, 13, 14, 15}) EXPECT_EQ(trimRight(title.text(r, 9, 63)), "") << "row " << r;

  mw::HeadlessConsole last = shown(set, set.contentPages[3]);
  for (int r : {17, 18, 19, 21}) EXPECT_NE(trimRight(last.text(r, 10, 62)), "") << "row " << r;
  for (int r : {16, 20}) EXPECT_EQ(trimRight(last.text(r, 10, 62)), "") << "row " << r;
}

TEST(PageSets, CatalogueEntriesContinueAtColumn34AndEndWithAPrice) {
  mw::PageSet set = mw::morePageSet();
  int entries = 0;
  for (int page = 0; page < 2; ++page) {
    std::vector<std::string> lines = linesOf(pageNamed(set, set.contentPages[page]));
    // The first page has two lines before its entries, so the search starts at index 2 there and
    // at 0 on the second page.
    for (std::size_t i = page == 0 ? 2 : 0; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      // An entry: the title row with " - " before column 34, then rows from column 34.
      ++entries;
      // Text starts at column 10, so index 22 is column 32, and index 24, where the later rows
      // begin, is column 34.
      ASSERT_EQ(lines[i].substr(22, 2), "- ") << lines[i];
      std::size_t j = i + 1;
      while (j < lines.size() && !lines[j].empty()) {
        EXPECT_EQ(lines[j].find_first_not_of(' '), 24u) << lines[j];
        ++j;
      }
      // j stands on the blank line after the entry or past the end of the page, so j - 1 is the
      // entry's last row. For an entry of one row that is the title row itself.
      EXPECT_NE(lines[j - 1].find('$'), std::string::npos) << "the last row ends with the price: " << lines[j - 1];
      i = j;
    }
  }
  // The loops would pass on pages without entries; the total makes sure that they were found.
  EXPECT_EQ(entries, 5);
}

}  // namespace
