/*
 * Reads one text item from the keyboard, asking again until a line holds just one. ReadLine loops:
 * typeLine collects and echoes the keys, then lineItem cuts out the item or refuses the line. An
 * empty line is accepted and gives an empty text.
 */
#include "ui/read_line.h"

#include "terminal/keys.h"

namespace mw {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string trimmed(const std::string& t) {
  std::size_t b = 0, e = t.size();
  while (b < e && isBlank(t[b])) ++b;
  while (e > b && isBlank(t[e - 1])) --e;
  return t.substr(b, e - b);
}

std::string typeLine(Console& console) {
  Screen& s = console.screen();
  const int row = s.row(), col = s.col();
  const std::size_t room = static_cast<std::size_t>(Screen::Cols - col + 1);
  std::string line;
  for (;;) {
    const std::string k = console.waitKey();
    if (k == key::Enter) break;
    if (k == key::Backspace) {
      if (line.empty()) continue;
      line.pop_back();
      s.moveCursor(row, col + static_cast<int>(line.size()));
      // The blank wipes the removed character; writing it moves the cursor on, so the cursor is
      // set back again.
      s.write(" ");
      s.moveCursor(row, col + static_cast<int>(line.size()));
      continue;
    }
    // From column 1 the room is 80 and a key is refused once 79 characters stand, so the echo
    // never fills the last column.
    if (k.size() != 1 || static_cast<unsigned char>(k[0]) < 32 || line.size() + 1 >= room) continue;
    line += k;
    s.write(k);
  }
  s.moveCursor(row, col + static_cast<int>(line.size()));
  s.lineEnd();
  return line;
}

}  // namespace

// "Rice, white" in quotes comes back whole; without them it is refused, as text follows the comma.
// A bare Rice with a comma at the very end gives Rice.
std::optional<std::string> lineItem(const std::string& line) {
  std::size_t i = 0;
  while (i < line.size() && isBlank(line[i])) ++i;
  std::string item;
  std::size_t rest;
  if (i < line.size() && line[i] == '"') {
    const std::size_t close = line.find('"', i + 1);
    if (close == std::string::npos) return line.substr(i + 1);  // an open quote runs to the line end
    item = line.substr(i + 1, close - i - 1);
    rest = close + 1;
    while (rest < line.size() && isBlank(line[rest])) ++rest;
    if (rest == line.size()) return item;
    if (line[rest] != ',') return std::nullopt;
  } else {
    rest = line.find(',', i);
    if (rest == std::string::npos) return trimmed(line.substr(i));
    item = trimmed(line.substr(i, rest - i));
  }
  // Past the comma that ended the item nothing may follow.
  if (rest + 1 < line.size()) return std::nullopt;
  return item;
}

std::string ReadLine(Console& console) {
  for (;;) {
    std::optional<std::string> item = lineItem(typeLine(console));
    if (item) return *item;
    console.screen().writeLine("Redo from start");
  }
}

}  // namespace mw
