/*
 * Keeps a bar and a page top over numbered records and draws nothing. Each move is refused on an
 * empty list; the others set both numbers so that the bar stays on the page.
 */
#include "ui/list_cursor.h"

#include <algorithm>

namespace mw {

// The upper bound is at least 1, so an empty list still gives std::clamp a valid range.
void ListCursor::openAt(long record) { top_ = current_ = std::clamp(record, 1L, std::max(count_, 1L)); }

bool ListCursor::up() {
  if (empty() || current_ == 1) return false;
  --current_;
  if (current_ < top_) top_ = current_;
  return true;
}

bool ListCursor::down() {
  if (empty() || current_ == count_) return false;
  ++current_;
  if (current_ > top_ + rows_ - 1) top_ = current_ - (rows_ - 1);
  return true;
}

bool ListCursor::pageUp() {
  if (empty() || current_ == 1) return false;
  current_ = std::max(1L, current_ - (rows_ - 1));
  top_ = current_;
  return true;
}

bool ListCursor::pageDown() {
  if (empty() || current_ == count_) return false;
  // With 18 rows and the bar on record 5 of 100, the page becomes 5 to 22, the bar on 22.
  top_ = current_;
  current_ = std::min(count_, top_ + rows_ - 1);
  return true;
}

bool ListCursor::home() {
  if (empty() || (top_ == 1 && current_ == 1)) return false;
  top_ = current_ = 1;
  return true;
}

bool ListCursor::end() {
  // 100 records in 18 rows give 83, a full last page; a shorter list gives 1.
  const long lastTop = std::max(1L, count_ - (rows_ - 1));
  if (empty() || (top_ == lastTop && current_ == count_)) return false;
  top_ = lastTop;
  current_ = count_;
  return true;
}

long ListCursor::last() const { return std::min(count_, top_ + rows_ - 1); }

}  // namespace mw
