#include "store/data_set_files.h"

#include <algorithm>
#include <filesystem>

#include "base/error.h"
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
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(".", ec)) {
    const std::string file = entry.path().filename().string();
    if (file.size() <= 4 || !file.ends_with(".dsc")) continue;
    const std::string name = file.substr(0, file.size() - 4);
    if (isSafeFileName(name) && fileExists(foodItemFile(name))) names.push_back(name);
  }
  if (ec) raise(err::PathAccess, "listing the current folder");
  std::sort(names.begin(), names.end());
  return names;
}

FilesSnapshot::FilesSnapshot(const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    const bool existed = fileExists(file);
    kept_.push_back({file, existed, existed ? readWholeFile(file) : std::string()});
  }
}

void FilesSnapshot::restore() const {
  for (const Kept& k : kept_) {
    if (k.existed)
      writeFileAtomic(k.file, k.bytes);
    else if (fileExists(k.file))
      deleteFile(k.file);
  }
}

}  // namespace mw
