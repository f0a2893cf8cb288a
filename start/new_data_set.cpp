#include "start/new_data_set.h"

#include "base/error.h"
#include "base/numbers.h"
#include "start/data_set_list.h"
#include "start/transfer.h"
#include "store/data_set_list.h"
#include "store/file_change.h"
#include "store/files.h"
#include "store/records.h"
#include "ui/choice.h"
#include "ui/message_box.h"
#include "ui/read_line.h"
#include "ui/saved_screen.h"

namespace mw {

namespace {

// A message over the screen for 3 seconds (a key ends it early), then the
// screen as it was.
template <typename Lines>
void briefMessage(Console& console, Lines writeLines) {
  Screen& s = console.screen();
  const SavedScreen under(s);
  MessageBox(console);
  writeLines(s);
  console.pause(3);
  under.putBack(s);
}

}  // namespace

void NameInUse(Console& console, const std::string& name) {
  briefMessage(console, [&](Screen& s) { s.writeAt(12, 20, name + " has ALREADY been used as a Filename."); });
}

NewDataSetOutcome NewDataSet(Console& console, std::string& current) {
  Screen& s = console.screen();
  if (readDataSetList().count() >= MaxDataSets) {
    briefMessage(console, [](Screen& sc) {
      sc.writeAt(12, 22, "The list is full: 35 files at most.");
      sc.writeAt(14, 22, "Delete a file before you add one.");
    });
    return NewDataSetOutcome::ListFull;
  }

  const SavedScreen chooser(s);
  s.resetPrintWindow();
  MessageBox(console);
  s.writeAt(12, 20, "Enter New File Name :");
  s.writeAt(13, 20, "(up to 8 letters)");
  std::string name;
  for (;;) {
    s.writeAt(16, 36, std::string(10, ' '), 1, 7);
    s.moveCursor(16, 37);
    // The entry screen before typing: a long name runs past the field, and
    // the field's ten blanks alone would leave its tail in the box.
    const SavedScreen entry(s);
    name = ReadLine(console);
    if (name.size() > static_cast<std::size_t>(MaxNameLength)) {
      briefMessage(console, [&](Screen& sc) {
        sc.writeAt(12, 22,
                   "The Filename is " + numberText(static_cast<long long>(name.size())) + " " + "characters long.");
        sc.writeAt(14, 22, "This is TOO long.  (8) letters maximum.");
      });
      entry.putBack(s);
      continue;
    }
    if (name.empty()) break;
    // A name becomes file names: it must not lead out of the current folder.
    if (!isSafeFileName(name)) {
      briefMessage(console, [&](Screen& sc) {
        sc.writeAt(12, 20, "\"" + name + "\" can not be used as a Filename.");
        sc.writeAt(14, 20, "Use no  /  \\  or  \"  and no control keys.");
      });
      continue;
    }
    DataSetList list = readDataSetList();
    if (FindDataSet(list, name) != 0) {
      NameInUse(console, name);
      continue;
    }
    // The new name, its food bank and the rest of what is copied are one
    // change: a failure (a full disk) or a kill leaves none of it.
    list.names.push_back(name);
    FileChange change;

    MessageBox(console);
    s.writeAt(11, 24, "You have opened a new file : " + name);
    s.writeAt(13, 24, "You now have the option to transfer");
    s.writeAt(14, 33, "FOOD ITEM files.");
    s.writeAt(16, 33, "Transfer   (Y/N)");
    if (YesNo(console)) TransferFoodItems(console, list, change);
    change.put(ListFile, dataSetListText(list));
    change.make();
    current = name;
    break;
  }
  s.setColours(7, 5);
  chooser.putBack(s);
  return name.empty() ? NewDataSetOutcome::NoName : NewDataSetOutcome::Added;
}

}  // namespace mw
