/*
 * Checks the meal file for bytes after its last whole record and asks before moving them. The
 * result tells the caller whether the file now ends on a whole record.
 */
#include "core/stray_bytes.h"

#include "store/files.h"
#include "store/meal_file.h"
#include "store/records.h"
#include "ui/choice.h"
#include "ui/message_box.h"
#include "ui/tell_box.h"

namespace mw {

namespace {

std::string wholeRecords(long n) { return std::to_string(n) + (n == 1 ? " whole record" : " whole records"); }

}  // namespace

bool OfferStrayBytesAside(Console& console, DataSet& dataSet) {
  MealFile& meals = dataSet.meals();
  const std::string& file = meals.fileName();
  if (!fileExists(file)) return true;
  // Refreshed first, so that the stray bytes and the record count describe the file as it is now.
  meals.refresh();
  const long stray = meals.strayBytes();
  if (stray == 0) return true;
  // The damage in the words of the refusal that N leads to.
  const std::string note = strayBytesNote(file, stray);
  // The box shows the note's first two lines. cut is the second line break: in "ab\ncd\nef" the
  // breaks are at 2 and 5, so the second line is 5 - 2 - 1 = 2 characters from position 3.
  const std::size_t cut = note.find('\n', note.find('\n') + 1);
  Screen& s = console.screen();
  MessageBox(console);
  s.writeAt(10, 19, note.substr(0, note.find('\n')));
  s.writeAt(11, 19, note.substr(note.find('\n') + 1, cut - note.find('\n') - 1));
  s.writeAt(13, 19, "Set them aside in " + strayBytesAsideName(file));
  s.writeAt(14, 19, "and cut the file to its " + wholeRecords(meals.count()) + "?");
  s.writeAt(16, 37, "(Y/N)");
  if (!YesNo(console)) return false;
  const std::string aside = meals.setStrayBytesAside();
  TellInBox(console, {"The " + std::to_string(stray) + (stray == 1 ? " stray byte is" : " stray bytes are") + " kept in",
                      aside + ";", "the meal file holds its " + wholeRecords(meals.count()) + "."});
  return true;
}

}  // namespace mw
