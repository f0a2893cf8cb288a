#include "menu/food_list_page.h"

#include "terminal/keys.h"

namespace mw {

void drawFoodListRow(Screen& s, const FoodBank& bank, const ListCursor& cursor, int line) {
  const long n = cursor.top() + line;
  std::string name = n <= cursor.last() ? bank.item(n).get(FoodItemRecord::ItemName) : std::string(25, ' ');
  const bool bar = !cursor.empty() && n == cursor.current();
  if (bar)
    s.writeAt(FoodListFirstRow + line, 2, name, 1, 7);
  else
    s.writeAt(FoodListFirstRow + line, 2, name, 7, 1);
  s.writeAt(FoodListFirstRow + line, 27, "\xB3", 7, 1);
}

void drawFoodListPage(Screen& s, const FoodBank& bank, const ListCursor& cursor) {
  for (int line = 0; line < FoodListRows; ++line) drawFoodListRow(s, bank, cursor, line);
}

bool moveFoodBar(ListCursor& cursor, const std::string& k) {
  if (k == key::Up) return cursor.up();
  if (k == key::Down) return cursor.down();
  if (k == key::PgUp) return cursor.pageUp();
  if (k == key::PgDn) return cursor.pageDown();
  if (k == key::Home) return cursor.home();
  if (k == key::End) return cursor.end();
  return false;
}

bool typeFoodLetters(std::string& letters, const std::string& k) {
  constexpr std::size_t MaxLetters = 25;
  if (k == key::Backspace) {
    if (letters.empty()) return false;
    letters.pop_back();
    return true;
  }
  if (k.size() != 1 || static_cast<unsigned char>(k[0]) < 32 || k[0] == 127) return false;
  if (letters.size() < MaxLetters) letters += k;
  return true;
}

}  // namespace mw
