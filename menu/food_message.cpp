#include "menu/food_message.h"

#include "ui/message_box.h"

namespace mw {

void tellInBox(Console& console, const std::vector<std::string>& lines) {
  MessageBox(console);
  Screen& s = console.screen();
  int row = 10;
  for (const std::string& line : lines) {
    if (row > 15) break;  // the box holds six lines above the key line
    s.writeAt(row++, 19, line.substr(0, 46), 7, 1);
  }
  s.writeAt(17, 19, "Press a key to go on.", 7, 1);
  console.waitKey();
}

std::vector<std::string> wrapText(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::string rest = text;
  while (rest.size() > width) {
    std::size_t cutAt = rest.rfind(' ', width);
    if (cutAt == std::string::npos || cutAt == 0) cutAt = width;
    lines.push_back(rest.substr(0, cutAt));
    rest.erase(0, cutAt);
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
  }
  lines.push_back(rest);
  return lines;
}

}  // namespace mw
