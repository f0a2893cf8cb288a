#include "start/list_repair.h"

#include "store/data_set_list.h"
#include "store/handoff.h"
#include "ui/choice.h"
#include "ui/message_box.h"
#include "ui/tell_box.h"

namespace mw {

void OfferListRebuild(Console& console, const std::string& problem) {
  Screen& s = console.screen();
  MessageBox(console);
  s.writeAt(10, 19, "The list of files " + ListFile + " is damaged:");
  s.writeAt(11, 19, problem.substr(0, 46));
  s.writeAt(13, 19, "Rebuild it from the files in this folder?");
  s.writeAt(14, 19, "The damaged list is kept as " + DamagedListFile + ".");
  s.writeAt(16, 37, "(Y/N)");
  if (!YesNo(console)) {
    readDataSetList();  // raises the damage, with its note
    return;
  }
  const DataSetList list = rebuildDataSetList();
  TellInBox(console,
            {"The list of files has been rebuilt:",
             std::to_string(list.count()) + (list.count() == 1 ? " file" : " files") + " found in this folder."});
}

void TellUnlistedName(Console& console, const std::string& name) {
  TellInBox(console, {MasterFile + " names \"" + name.substr(0, 20) + "\",", "which is not on the list of files.",
                      "Choose a file from the list, or add one."});
}

}  // namespace mw
