/*
 * Shows one page of a list and keeps it in step with a ListCursor. A caller turns a key text into
 * a PageKey by one of the two lookups and hands it to press, which moves the cursor first and then
 * draws from its new position. The text of a record is asked of the callback anew at every
 * drawing; none is kept.
 */
#include "ui/list_widget.h"

#include "terminal/keys.h"
#include "ui/char_run.h"

namespace mw {

std::optional<PageKey> pageKeyOf(std::string_view k) {
  if (k == key::Up) return PageKey::Up;
  if (k == key::Down) return PageKey::Down;
  if (k == key::PgUp) return PageKey::PageUp;
  if (k == key::PgDn) return PageKey::PageDown;
  if (k == key::Home) return PageKey::Home;
  if (k == key::End) return PageKey::End;
  return std::nullopt;
}

std::optional<PageKey> pageKeyByCode(std::string_view k) {
  switch (key::code(std::string(k))) {
    case keycode::Up: return PageKey::Up;
    case keycode::Down: return PageKey::Down;
    case keycode::PgUp: return PageKey::PageUp;
    case keycode::PgDn: return PageKey::PageDown;
    default: return std::nullopt;
  }
}

ListWidget::ListWidget(Screen& screen, ListLayout layout, long count, std::function<std::string(long)> text)
    : s_(screen),
      layout_(layout),
      cursor_(count, layout.rows),
      text_(std::move(text)) {}

void ListWidget::drawLine(int line) const {
  const long n = cursor_.top() + line;
  const int row = layout_.firstRow + line;
  // On an empty list last() is 0 while top() is 1, so every line is blanked here and the callback
  // is not asked for a record.
  if (n > cursor_.last()) {
    s_.writeAt(row, layout_.column, charRun(' ', layout_.width), 7, 1);
    return;
  }
  std::string text = text_(n);
  text.resize(static_cast<std::size_t>(layout_.width), ' ');
  if (n == cursor_.current())
    s_.writeAt(row, layout_.column, text, 1, 7);
  else
    s_.writeAt(row, layout_.column, text, 7, 1);
  if (layout_.sideRule) s_.writeAt(row, layout_.column + layout_.width, charRun(179, 1), 7, 1);
}

void ListWidget::drawPage() const {
  for (int line = 0; line < layout_.rows; ++line) drawLine(line);
}

void ListWidget::drawBar(bool on) const {
  // The cursor stands at 1 even when the list is empty, so without this test the callback would be
  // asked for a record that does not exist.
  if (cursor_.empty()) return;
  std::string text = text_(cursor_.current());
  text.resize(static_cast<std::size_t>(layout_.width), ' ');
  if (on)
    s_.writeAt(barRow(), layout_.column, text, 1, 7);
  else
    s_.writeAt(barRow(), layout_.column, text, 7, 1);
}

bool ListWidget::press(PageKey k) {
  // Both are taken before the move, since afterwards the cursor no longer tells which line held
  // the bar.
  const long top = cursor_.top();
  const int oldLine = cursor_.barLine();
  bool moved = false;
  switch (k) {
    case PageKey::Up: moved = cursor_.up(); break;
    case PageKey::Down: moved = cursor_.down(); break;
    case PageKey::PageUp: moved = cursor_.pageUp(); break;
    case PageKey::PageDown: moved = cursor_.pageDown(); break;
    case PageKey::Home: moved = cursor_.home(); break;
    case PageKey::End: moved = cursor_.end(); break;
  }
  if (!moved) return false;
  if (cursor_.top() != top) {
    drawPage();
  } else {
    // drawLine picks the colours from the cursor's new place, so the old line loses the bar here.
    drawLine(oldLine);
    drawLine(cursor_.barLine());
  }
  return true;
}

}  // namespace mw
