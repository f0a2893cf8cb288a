#include "menu/food_message.h"

namespace mw {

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
