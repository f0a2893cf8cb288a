#include "menu/food_screen_frame.h"

namespace mw {

void drawFoodFrame(Screen& screen, const std::string& title, const std::string& hint) {
  screen.resetPrintWindow();
  screen.setColours(7, 1);
  screen.clear();
  const std::string rule(80, static_cast<char>(205));
  screen.writeAt(1, 1, rule);
  screen.writeAt(2, 20, title);
  screen.writeAt(3, 1, rule);
  screen.writeAt(4, 2, hint, 4, 1);
  screen.writeAt(4, 64, "<ESC> to exit.", 4, 1);
  screen.writeAt(5, 1, std::string(80, static_cast<char>(223)), 7, 1);
}

void drawKeyLine(Screen& screen, const std::string& keys) {
  std::string line = " " + keys;
  line.resize(80, ' ');
  screen.writeAt(25, 1, line, 7, 5);
}

std::string foodBankTitle(const std::string& dataSet) {
  return "*****  " + dataSet + "'s   F O O D    B A N K  ***** ";
}

}  // namespace mw
