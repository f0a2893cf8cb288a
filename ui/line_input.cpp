/*
 * Reads one line of text in a coloured field, with the incoming text as fallback. The inner loop
 * handles one key at a time: the caller's own key first, then ignored keys and Esc, and after
 * those the field is blanked and the key edits or ends the input. The outer loop starts the field
 * afresh after the chart.
 */
#include "ui/line_input.h"

#include "terminal/keys.h"
#include "ui/conversion_chart.h"

namespace mw {

namespace {

void blank(Screen& s, int row, int column, int n) {
  s.setColours(1, 7);
  s.moveCursor(row, column);
  if (n > 0) s.write(std::string(static_cast<std::size_t>(n), ' '));
  s.moveCursor(row, column);
}

void show(Screen& s, int row, int column, const std::string& text) {
  s.setColours(1, 7);
  s.moveCursor(row, column);
  s.write(text);
}

// The extended keys the field acts on; every other one is ignored.
bool actsOn(const std::string& k) {
  int x = key::code(k);
  return x == keycode::Up || x == keycode::Down || x == keycode::F1 || x == keycode::F5;
}

}  // namespace

InputEnd LineInput(Console& console, int row, int column, int width, std::string& text, InputLimit limit,
                   const std::string& ownKey) {
  Screen& s = console.screen();
  InputEnd end = InputEnd::Accepted;
  const std::string fallback = text;
  const int n = fallback.empty() ? width : static_cast<int>(fallback.size());
  std::string typed;
  bool restart = true;
  while (restart) {
    restart = false;
    end = InputEnd::Accepted;
    typed.clear();
    show(s, row, column, fallback);
    for (;;) {
      const std::string k = console.waitKey();
      // Tested first, so the caller's key wins over its usual meaning here, even for Esc.
      if (!ownKey.empty() && k == ownKey) {
        typed.clear();
        end = InputEnd::OwnKey;
        break;
      }
      if (key::isExtended(k) && !actsOn(k)) continue;
      if (k == key::Esc) {
        typed.clear();
        end = InputEnd::Escaped;
        break;
      }
      blank(s, row, column, n);
      // The letters H and P have the character codes 72 and 80, which are also the scan codes of
      // Up and Down, so they skip the code tests and are typed.
      if (k != "H" && k != "P") {
        const int x = key::code(k);
        if (x == keycode::F5) {  // "?" or F5: the chart, then the field starts again
          ConversionChart(console);
          blank(s, row, column, width);
          // What was typed is lost: the outer loop clears it and shows the fallback again.
          restart = true;
          break;
        }
        if (x == keycode::F1) continue;  // ";" or F1: the field stays blank, the typed text is kept
        if (x == keycode::Down) break;   // Down accepts like Enter
        if (x == keycode::Up) {
          end = InputEnd::Up;
          break;
        }
      }
      if (k == key::Enter) break;
      if (k == key::Backspace) {
        if (typed.empty()) continue;
        typed.pop_back();
        // One column more than the text left, to wipe the removed character: "abc" blanks 3
        // columns, then shows "ab".
        blank(s, row, column, static_cast<int>(typed.size()) + 1);
        show(s, row, column, typed);
        continue;
      }
      typed += k;
      show(s, row, column, typed);
      // The eighth character ends the input without Enter, as Accepted.
      if (limit == InputLimit::EightCharacters && typed.size() == 8) break;
    }
  }
  // Esc and the own key cleared `typed`, so they return the fallback, as Enter does on an empty
  // field.
  text = typed.empty() ? fallback : typed;
  blank(s, row, column, width);
  show(s, row, column, text);
  return end;
}

}  // namespace mw
