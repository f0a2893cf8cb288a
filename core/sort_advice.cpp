#include "core/sort_advice.h"

#include "core/sortfile.h"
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
  if (WaitForChoice(console, {key::Esc, "S", "s"}) == key::Esc) return;
  dataSet.meals().requireWholeOnDisk();  // the sort would keep a part of a record last
  MessageBox(console);
  s.writeAt(12, 19, "Please Hold On...........");
  s.writeAt(14, 19, "        Files are now being sorted.");
  console.flush();
  SortMealFile(console, dataSet.meals());  // the sort shows its own dialogs
}

}  // namespace mw
