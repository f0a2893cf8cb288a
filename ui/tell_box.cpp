/*
 * Shows lines of text in the message box and waits for a key, whose value is dropped. The box is
 * drawn first because it clears its area.
 */
#include "ui/tell_box.h"

#include "ui/message_box.h"

namespace mw {

void TellInBox(Console& console, const std::vector<std::string>& lines) {
  MessageBox(console);
  Screen& s = console.screen();
  int row = 10;
  for (const std::string& line : lines) {
    if (row > 15) break;  // the box holds six lines above the key line
    // 46 characters from column 19 end at column 64, inside the right side at 66.
    s.writeAt(row++, 19, line.substr(0, 46), 7, 1);
  }
  s.writeAt(17, 19, "Press a key to go on.", 7, 1);
  console.waitKey();
}

void TellFoodBankRebuilt(Console& console, const std::string& dataSet) {
  TellInBox(console,
            {"The two files of the food bank did not agree.", "The name list " + dataSet + ".dsc has been rebuilt",
             "from the food items in " + dataSet + ".hfl."});
}

}  // namespace mw
