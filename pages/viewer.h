#pragma once
// The page viewer: a framed window over whatever the screen holds, one page
// of text in it, and for content pages a wait for a key.
#include <string>

#include "pages/page_data.h"
#include "terminal/console.h"

namespace mw {

struct ViewerState {
  int topRow = 5;            // set to 5 before every page; advanced by each line written
  bool messageMode = false;  // on from the question page to the end: no waits, double-line border
};

inline constexpr int PageTopRow = 5;

// The window of a page with `rows` text rows at `top`: top border, the side
// borders with the shadow at column 7, the bottom border holding `label`
// (13 characters) and the shadow row below. Leaves the colours blue on cyan.
void DrawPageWindow(Screen& screen, int top, int rows, const std::string& label);

// Draws the window, writes the page's lines and, with message mode off, waits for one key.
void ShowPage(Console& console, PageData& data, const std::string& page, ViewerState& state);

// The error screen of the page programs: the empty message window and the
// line for the error number, then a pause of 2 seconds (a key ends it early).
void PageErrorScreen(Console& console, int errorNumber);

}  // namespace mw
