/*
 * Turns a data set's name into the names of its files, and finds data sets the other way round, by
 * cutting the name from each .dsc file in the folder.
 */
#include "store/data_set_files.h"

#include <algorithm>

#include "base/error.h"
#include "platform/disk_interface.h"
#include "store/day_notes.h"
#include "store/files.h"
#include "store/goals.h"
#include "store/recipe_book.h"
#include "store/records.h"
#include "store/weight_log.h"

namespace mw {

std::vector<std::string> dataSetFiles(const std::string& name) {
  if (!isSafeFileName(name)) raise(err::BadFileName, "data set name " + name);
  return {foodNameFile(name),  foodItemFile(name),  mealFile(name),      recipeFile(name),
          goalsFileName(name), notesFileName(name), weightFileName(name)};
}

std::vector<std::string> dataSetsInFolder() {
  std::vector<std::string> names;
  for (const std::string& file : disk().list(".")) {
    // A file called just ".dsc" is 4 characters long and would leave an empty name.
    if (file.size() <= 4 || !file.ends_with(".dsc")) continue;
    const std::string name = file.substr(0, file.size() - 4);
    if (isSafeFileName(name) && fileExists(foodItemFile(name))) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace mw
