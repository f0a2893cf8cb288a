#include "start/delete_data_set.h"

#include "start/list_number_entry.h"
#include "store/data_set_files.h"
#include "store/file_change.h"
#include "store/files.h"
#include "store/goals.h"
#include "store/handoff.h"
#include "ui/choice.h"
#include "ui/message_box.h"

namespace mw {

void ConfirmDelete(Console& console, const std::string& name) {
  Screen& s = console.screen();
  MessageBox(console);
  s.writeAt(12, 25, "You wish to DELETE : " + name);
  s.writeAt(14, 37, "(Y/N)");
}

DeleteOutcome DeleteDataSet(Console& console, const DataSetList& list, std::string& current) {
  Screen& s = console.screen();
  s.setColours(1, 7);
  s.writeAt(23, 54, " Delete which file ? ");
  std::optional<int> number = ListNumberEntry(console, list.count(), list.count(), DeleteField);
  if (!number) return DeleteOutcome::Cancelled;
  const std::string name = list.entry(*number);
  ConfirmDelete(console, name);
  if (!YesNo(console)) return DeleteOutcome::Declined;

  MessageBox(console);
  s.writeAt(12, 30, "Now Deleting " + name);
  // The entry that was shown goes, found by its name: the list may have been
  // rewritten since it was listed.
  DataSetList kept = readDataSetList();
  if (const int at = FindDataSet(kept, name); at != 0) kept.names.erase(kept.names.begin() + (at - 1));
  // One change: the next start finishes it or finds it not begun. master.dat
  // still goes before the list, and the files last.
  FileChange change;
  std::string next = current;
  if (name == current) {
    next = kept.count() > 0 ? kept.entry(1) : std::string{};
    change.put(MasterFile, masterDatText(next));
  }
  change.put(ListFile, dataSetListText(kept));
  for (const std::string& file : dataSetFiles(name))
    if (fileExists(file)) change.remove(file);
  change.make();
  current = next;
  return DeleteOutcome::Deleted;
}

}  // namespace mw
