#include "ui/edit_field.h"

#include <algorithm>

#include "terminal/keys.h"

namespace mw {

namespace {

// The first character shown: the cursor needs a cell of its own, also after
// the last character of a full field.
std::size_t firstShown(const EditField& field, std::size_t cursor) {
  const auto width = static_cast<std::size_t>(field.width);
  return cursor < width ? 0 : cursor - width + 1;
}

}  // namespace

void DrawEditField(Screen& screen, const EditField& field, const std::string& text, std::size_t cursor) {
  const std::size_t from = firstShown(field, cursor);
  std::string shown = text.substr(std::min(from, text.size()), static_cast<std::size_t>(field.width));
  shown.resize(static_cast<std::size_t>(field.width), ' ');
  screen.writeAt(field.row, field.column, shown, 1, 7);
  screen.moveCursor(field.row, field.column + static_cast<int>(cursor - from));
}

std::string EditFieldText(Console& console, const EditField& field, std::string& text,
                          const std::vector<std::string>& endKeys) {
  Screen& screen = console.screen();
  std::size_t cursor = text.size();
  bool fresh = true;  // nothing done in the field yet
  for (;;) {
    DrawEditField(screen, field, text, cursor);
    const std::string k = console.waitKey();
    if (std::find(endKeys.begin(), endKeys.end(), k) != endKeys.end()) {
      DrawEditField(screen, field, text, 0);
      return k;
    }
    const bool printable = k.size() == 1 && static_cast<unsigned char>(k[0]) >= 32 && k[0] != 127;
    if (k == key::F1 || (k == ";" && !field.freeText)) {  // as in every input of the suite: the field blanked
      text.clear();
      cursor = 0;
    } else if (printable) {
      if (fresh) {
        text.clear();
        cursor = 0;
      }
      if (text.size() < field.maxLength) text.insert(cursor++, k);
    } else if (k == key::Backspace) {
      if (cursor > 0) text.erase(--cursor, 1);
    } else if (k == key::Del) {
      if (cursor < text.size()) text.erase(cursor, 1);
    } else if (k == key::Left) {
      if (cursor > 0) --cursor;
    } else if (k == key::Right) {
      if (cursor < text.size()) ++cursor;
    } else if (k == key::Home) {
      cursor = 0;
    } else if (k == key::End) {
      cursor = text.size();
    } else {
      continue;  // other keys do nothing, and do not count as editing
    }
    fresh = false;
  }
}

}  // namespace mw
