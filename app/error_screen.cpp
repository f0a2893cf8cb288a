/*
 * Shows errors in message boxes: a number becomes fixed text at fixed screen positions, and a note
 * is cut into lines for a box that waits for a key.
 */
#include "app/error_screen.h"

#include "base/error.h"
#include "base/numbers.h"
#include "ui/message_box.h"
#include "ui/tell_box.h"

namespace mw {

void WriteErrorLines(Console& console, int number) {
  Screen& s = console.screen();
  s.writeAt(12, 28, "An ERROR has occurred.....");
  if (number == err::FileNotFound) {
    s.writeAt(14, 28, "    ..... FILE not found!");
  } else if (number > 20 && number < 30) {
    s.writeAt(14, 28, "  .....CHECK your Printer!");
  } else {
    // The number as the screen writes numbers: sign blank, digits, one blank.
    s.writeAt(16, 28, "The Error number is : " + numberText(static_cast<long long>(number)) + " ");
  }
}

void ShowErrorScreen(Console& console, int number) {
  // The box comes first, since WriteErrorLines writes only the text inside it.
  MessageBox(console);
  WriteErrorLines(console, number);
  console.pause(2);
}

void ShowErrorNote(Console& console, const std::string& note) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (;;) {
    const std::size_t end = note.find('\n', from);
    // substr wants a length, hence end - from: "ab\ncd" gives "ab" (0, length 2), then "cd" from
    // 3. An empty note gives one empty line, and a closing '\n' adds one.
    lines.push_back(note.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  TellInBox(console, lines);
}

}  // namespace mw
