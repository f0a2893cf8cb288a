#include "menu/diary_export_screen.h"

#include <filesystem>

#include "menu/food_message.h"
#include "store/diary_csv.h"

namespace mw {

void ExportDiaryScreen(Console& console, const std::string& dataSet) {
  const std::size_t lines = writeDiary(dataSet);
  std::string folder = std::filesystem::current_path().string();
  if (folder.size() > 46) folder = "..." + folder.substr(folder.size() - 43);
  tellInBox(console, {"The diary has been exported:",
                      std::to_string(lines) + (lines == 1 ? " meal line" : " meal lines") + " written to " +
                          diaryFileName(dataSet),
                      "in the folder", folder});
}

}  // namespace mw
