/*
 * Supplies the shared parts of the food list page: a widget that fetches names from the bank by
 * record number, the side rule, and the search letters.
 */
#include "menu/food_list_page.h"

#include "terminal/keys.h"
#include "ui/char_run.h"

namespace mw {

ListWidget foodListOf(Screen& s, const FoodBank& bank) {
  return ListWidget(s, FoodListPage, bank.count(),
                    [&bank](long n) { return bank.item(n).get(FoodItemRecord::ItemName); });
}

void drawFoodListRule(Screen& s) {
  for (int line = 0; line < FoodListPage.rows; ++line)
    s.writeAt(FoodListPage.firstRow + line, FoodListPage.column + FoodListPage.width, charRun(179, 1), 7, 1);
}

bool typeFoodLetters(std::string& letters, const std::string& k) {
  constexpr std::size_t MaxLetters = 25;
  if (k == key::Backspace) {
    if (letters.empty()) return false;
    letters.pop_back();
    return true;
  }
  // Keys of several characters and control codes are refused. The cast keeps codes from 128 up
  // from counting as negative.
  if (k.size() != 1 || static_cast<unsigned char>(k[0]) < 32 || k[0] == 127) return false;
  if (letters.size() < MaxLetters) letters += k;
  return true;
}

}  // namespace mw
