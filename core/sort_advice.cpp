/*
 * Shows the advice in a message box and waits for a choice; sorting starts only on S or s, through
 * SortMealFileHoldingOn.
 */
#include "core/sort_advice.h"

#include "diary/sortfile.h"
#include "store/meal_file.h"
#include "store/records.h"
#include "terminal/keys.h"
#include "ui/choice.h"
#include "ui/message_box.h"

namespace mw {

void SortAdvice(Console& console, DataSet& dataSet) {
  Screen& s = console.screen();
  MessageBox(console);
  s.writeAt(12, 19, "After adding an Item.....");
  s.writeAt(14, 19, "It is recommended to sort the files.");
  s.writeAt(16, 19, "Do this from the Main Menu or press <S> now.");
  s.writeAt(18, 48, " ESC to return ");
  // Esc leaves before the sort is called, so the meal file keeps its order.
  if (WaitForChoice(console, {key::Esc, "S", "s"}) == key::Esc) return;
  SortMealFileHoldingOn(console, dataSet.meals(), 19, "Please Hold On...........",
                        "        Files are now being sorted.");
}

}  // namespace mw
