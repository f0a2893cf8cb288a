#include "start/delete_data_set.h"

#include "start/current_data_set.h"
#include "start/list_number_entry.h"
#include "start/transfer.h"
#include "store/files.h"
#include "store/goals.h"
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
  DataSetList kept = readDataSetList();
  if (*number <= kept.count()) kept.names.erase(kept.names.begin() + (*number - 1));
  writeDataSetList(kept);

  if (name == current) {
    current = kept.count() > 0 ? kept.entry(1) : std::string{};
    writeCurrentDataSet(current);
  }
  for (const std::string& extension :
       {std::string(".dsc"), std::string(".hfl"), std::string(".mfl"), std::string(".rcp"), GoalsExtension}) {
    const std::string file = dataSetFile(name, extension);
    if (fileExists(file)) deleteFile(file);
  }
  return DeleteOutcome::Deleted;
}

}  // namespace mw
