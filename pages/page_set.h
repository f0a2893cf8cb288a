#pragma once
// What one page program shows and prints: its pages (content pages and the
// message pages), the order of its content pages, and the empty lines its
// print-out begins with. mwinfo and mwmore differ only here.
#include <string>
#include <vector>

#include "pages/page_data.h"

namespace mw {

namespace pagename {
inline const std::string Question = "question";
inline const std::string Align = "align";
inline const std::string Printing = "printing";
inline const std::string Loading = "loading";
}  // namespace pagename

struct PageSet {
  std::vector<Page> pages;
  std::vector<std::string> contentPages;  // shown and printed in this order
  int leadingPrintLines = 0;              // empty lines before the first page on paper
};

// A page line that starts at screen column `col` (lines are written from column 10).
std::string atColumn(int col, const std::string& text);
// A page line centred in the 62 columns a line may use.
std::string centred(const std::string& text);

// The align, printing and loading pages, the same in both programs.
std::vector<Page> sharedMessagePages();
// The question page, asking `question` on row 9 from column `col`.
Page questionPage(const std::string& question, int col);

PageSet infoPageSet();  // mwinfo: diet and wellbeing
PageSet morePageSet();  // mwmore: further programs of the family

}  // namespace mw
