/*
 * Writes the form's problem line, asks before typed text is dropped, and wraps text for narrow
 * boxes.
 */
#include "menu/food_message.h"

#include "ui/choice.h"
#include "ui/message_box.h"

namespace mw {

void ShowFormProblem(Screen& s, int row, const std::string& message) {
  std::string line = message.empty() ? std::string() : " " + message;
  // Padding to 78 wipes a longer message written before; anything past 78 is cut.
  line.resize(78, ' ');
  if (message.empty())
    s.writeAt(row, 2, line, 7, 1);
  else
    s.writeAt(row, 2, line, 7, 4);
}

bool ConfirmLeaveForm(Console& console, const std::string& question, const std::string& lost) {
  MessageBox(console);
  Screen& s = console.screen();
  s.writeAt(11, 19, question, 7, 1);
  s.writeAt(12, 19, lost, 7, 1);
  s.writeAt(16, 36, "(Y/N)", 7, 1);
  return YesNo(console);
}

std::vector<std::string> wrapText(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::string rest = text;
  while (rest.size() > width) {
    // The search starts at `width` itself, so a blank right after a full line counts: "hello
    // world" at 5 gives "hello" and "world".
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
