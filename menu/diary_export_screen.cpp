/*
 * Has the diary of the data set written, then shows the line count, the file name and the folder
 * in a box.
 */
#include "menu/diary_export_screen.h"

#include "menu/food_message.h"
#include "platform/disk.h"
#include "store/diary_csv.h"

namespace mw {

void ExportDiaryScreen(Console& console, DataSet& dataSet) {
  const std::size_t lines = writeDiary(dataSet);
  std::string folder = CurrentFolder();
  // Keeps the end of a long path: three dots and the last 43 characters make 46.
  if (folder.size() > 46) folder = "..." + folder.substr(folder.size() - 43);
  TellInBox(console, {"The diary has been exported:",
                      std::to_string(lines) + (lines == 1 ? " meal line" : " meal lines") + " written to " +
                          diaryFileName(dataSet.name()),
                      "in the folder", folder});
}

}  // namespace mw
