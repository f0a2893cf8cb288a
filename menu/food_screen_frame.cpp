/*
 * Builds the food-bank title and a key line padded or cut to exactly 80 columns.
 */
#include "menu/food_screen_frame.h"

namespace mw {

void drawKeyLine(Screen& screen, const std::string& keys) {
  std::string line = " " + keys;
  line.resize(80, ' ');
  screen.writeAt(25, 1, line, 7, 5);
}

std::string foodBankTitle(const std::string& dataSet) {
  return "*****  " + dataSet + "'s   F O O D    B A N K  ***** ";
}

}  // namespace mw
