#pragma once
// The one list widget of the list screens: a page of lines on the screen,
// one record a line, the line under the cursor bar in 1 on 7 and the others
// in 7 on 1, moved by the arrow and page keys as ListCursor moves it. The
// screen around it (frame, letters, what Enter does) is the caller's.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/screen.h"
#include "ui/list_cursor.h"

namespace mw {

struct ListLayout {
  int firstRow = 6, rows = 18;
  int column = 2, width = 25;  // each line's text is cut or blank-padded to the width
  bool sideRule = false;       // character 179 in 7 on 1 right of each record's line
};

enum class PageKey { Up, Down, PageUp, PageDown, Home, End };

// The page key of a key text compared whole (the food-bank and USDA lists).
std::optional<PageKey> pageKeyOf(std::string_view key);
// The page key by the code of the key's last character, so that "H", "P",
// "I" and "Q" act as Up, Down, PgUp and PgDn (the picker's way); Home and
// End are not among them.
std::optional<PageKey> pageKeyByCode(std::string_view key);

class ListWidget {
 public:
  // `text` gives the line of record n (from 1 to count).
  ListWidget(Screen& screen, ListLayout layout, long count, std::function<std::string(long)> text);

  const ListCursor& cursor() const { return cursor_; }
  const ListLayout& layout() const { return layout_; }
  // The page from `record` (kept within 1 and the count), the bar on it; nothing is drawn.
  void openAt(long record) { cursor_.openAt(record); }
  // The list holds `count` records now (after a change); the page opens at record 1.
  void recount(long count) { cursor_ = ListCursor(count, layout_.rows); }
  // The screen row of the bar.
  int barRow() const { return layout_.firstRow + cursor_.barLine(); }

  // Every line of the page: the records' lines (the bar's in 1 on 7) and
  // blanks in 7 on 1 below the last one.
  void drawPage() const;
  // The bar's line alone, with the bar or without it; leaves its colours set
  // and the cursor after its text.
  void drawBar(bool on) const;
  // Moves the bar. Returns whether anything moved; what moved is drawn: the
  // whole page when the page changed, else the bar's old and new lines.
  bool press(PageKey key);

 private:
  void drawLine(int line) const;

  Screen& s_;
  ListLayout layout_;
  ListCursor cursor_;
  std::function<std::string(long)> text_;
};

}  // namespace mw
