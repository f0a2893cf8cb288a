/*
 * Pads text lines with blanks to place them, and builds the question page and the message pages
 * both programs use.
 */
#include "pages/page_set.h"

namespace mw {

namespace {
constexpr int FirstColumn = 10;
constexpr int LineWidth = 62;
}  // namespace

// col must be at least FirstColumn, as the difference becomes an unsigned count; column 23 gives
// 13 blanks.
std::string atColumn(int col, const std::string& text) {
  return std::string(static_cast<std::size_t>(col - FirstColumn), ' ') + text;
}

// Half the spare width, rounded down, goes in front: 19 characters leave 43, so 21 blanks. A text
// wider than the line gets none and is not cut.
std::string centred(const std::string& text) {
  int lead = (LineWidth - static_cast<int>(text.size())) / 2;
  return std::string(static_cast<std::size_t>(lead > 0 ? lead : 0), ' ') + text;
}

// Message pages put their two lines on rows 9 and 12 (lines 4 and 7).
std::vector<Page> sharedMessagePages() {
  return {
      {pagename::Align,
       {"16", "", "", "", atColumn(23, "Align paper to top of page...."), "", "",
        atColumn(27, "....then press space-bar to print."), "stop"}},
      {pagename::Printing,
       {"16", "", "", "", atColumn(23, "Please hold on...."), "", "", atColumn(27, "....printing is in progress."),
        "stop"}},
      {pagename::Loading,
       {"16", "", "", "", atColumn(23, "Please hold on...."), "", "", atColumn(27, "....loading Main menu module."),
        "stop"}},
  };
}

Page questionPage(const std::string& question, int col) {
  return {pagename::Question, {"16", "", "", "", atColumn(col, question), "", "", atColumn(36, "(Y/N)"), "stop"}};
}

}  // namespace mw
