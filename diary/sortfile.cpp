#include "diary/sortfile.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/error.h"
#include "platform/disk.h"
#include "platform/disk_interface.h"
#include "platform/program.h"
#include "platform/temp_folder.h"
#include "platform/temp_names.h"
#include "store/file_as_read.h"
#include "store/file_change.h"
#include "store/files.h"
#include "store/record_sort.h"
#include "ui/error_box.h"
#include "ui/message_box.h"
#include "ui/pop_up_window.h"
#include "ui/verify_box.h"

namespace mw {

SortPlatform SortPlatform::system() {
  return SortPlatform{[](const std::string& p) { return disk().matchingSize(p); },
                      [](const std::string& f) { return mw::freeSpace(f); }, [] { return FindRamDisk(); },
                      [](const std::string& a, const std::string& b) { return SameFileSystem(a, b); },
                      [](const std::string& name, std::string_view content) { changeFile(name, content); }};
}

namespace {

// Black on light grey, double top and bottom lines, shaded.
constexpr PopUpPlace RamDiskWindow{.top = 18,
                                   .left = 26,
                                   .height = 5,
                                   .width = 28,
                                   .colour = 7 * 16 + 0,
                                   .frame = Frame::DoubleRules,
                                   .shadow = true,
                                   .speed = 1};

// The file a sort works on: where its records come from and go back to.
struct SortedFile {
  const std::string& name;
  std::function<std::string()> read;
  std::function<void(std::string)> write;
};

std::string folderOf(const std::string& name) {
  std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? "." : name.substr(0, slash + 1);
}

std::uint64_t sizeOf(const SortPlatform& platform, const std::string& name) {
  return platform.fileSize(LiteralPattern(name));
}

// Sorts the whole records by the key's first `compareLength` bytes and
// writes them, then the bytes after the last whole record, as a complete
// new file that replaces the old one. The old file stays whole until the
// rename, so no copy of it is needed.
void sortRecords(const SortedFile& file, int keyStart, int compareLength, int recordLength) {
  std::string data = file.read();
  sortRecordBytes(data, keyStart, compareLength, recordLength);
  file.write(std::move(data));
}

// Keys longer than 10 bytes count on their first 10 in the memory way's
// index.
void sortInMemory(const SortedFile& file, int keyStart, int keyLength, int recordLength, bool& sorted) {
  sortRecords(file, keyStart, std::min(keyLength, 10), recordLength);
  sorted = true;
}

// Whether the sort counts as running on the memory-backed file system (and
// so shows its window): there is one, with more room than the file, the
// file is not on it already, and a file could be started there, which a
// private folder made and removed at once shows. The records themselves are
// sorted in memory either way.
bool onRamDisk(const std::string& ram, const std::string& fileName, std::uint64_t size, const SortPlatform& platform) {
  if (ram.empty()) return false;
  if (platform.freeSpace(ram) <= size) return false;
  if (platform.sharesFileSystem(ram, folderOf(fileName))) return false;
  // Named with this run's id: a later start removes it if the run dies.
  const std::string folder = makeTempFolder(ram, sortRamFolderPrefix(processId()));
  if (folder.empty()) return false;
  disk().removeAll(folder);
  return true;
}

void sortOnDisk(Console& console, const SortedFile& file, int keyStart, int keyLength, int recordLength,
                std::uint64_t size, bool& sorted, const SortPlatform& platform) {
  if (size / static_cast<std::uint64_t>(recordLength) < 2) {
    sorted = true;  // nothing that could be out of order
    return;
  }
  const bool ram = onRamDisk(platform.ramDiskFolder(), file.name, size, platform);
  std::optional<PopUpWindow> window;
  if (ram) {
    window.emplace(console, RamDiskWindow);
    window->write(20, 28, "Sorting file on Ramdisk");
    console.flush();  // the whole window stands while the sort runs
  }
  sortRecords(file, keyStart, keyLength, recordLength);
  if (window) window->close();
  sorted = true;
}

void sortWithDialogs(Console& console, const SortedFile& file, int keyStart, int keyLength, int recordLength,
                     bool& sorted, const SortPlatform& platform) {
  const std::string& fileName = file.name;
  sorted = false;
  const std::uint64_t size = sizeOf(platform, fileName);
  if (size == 0) {
    ErrorBox(console, "File not found!");
    return;
  }
  // A key outside the record (also one that starts before it or has no
  // bytes) cannot be compared.
  if (recordLength < 1 || keyStart < 1 || keyLength < 1 || keyStart + keyLength - 1 > recordLength) {
    ErrorBox(console, "Bad record length!");
    return;
  }
  const long n = static_cast<long>(size / static_cast<std::uint64_t>(recordLength));
  // The memory way's index: 12 bytes a record within the array limit, and
  // room for a copy of the file.
  const bool indexFits = arrayFits(1, n, 12);
  const bool inMemory = size <= platform.freeSpace(folderOf(fileName)) && indexFits;
  if (inMemory) {
    sortInMemory(file, keyStart, keyLength, recordLength, sorted);
    return;
  }
  if (VerifyBox(console, "Unable to sort in Memory, use Disk"))
    sortOnDisk(console, file, keyStart, keyLength, recordLength, size, sorted, platform);
}

}  // namespace

void SORTFILE(Console& console, const std::string& fileName, int keyStart, int keyLength, int recordLength,
              bool& sorted, const SortPlatform& platform) {
  FileAsRead asRead(fileName);
  const SortedFile file{fileName,
                        [&] {
                          std::string data = readWholeFile(fileName);
                          asRead.seen(data);
                          return data;
                        },
                        [&](std::string data) {
                          // A version brought in while the sort ran is not overwritten by the old one sorted.
                          asRead.check();
                          platform.writeWhole(fileName, data);
                        }};
  sortWithDialogs(console, file, keyStart, keyLength, recordLength, sorted, platform);
}

bool SortMealFile(Console& console, MealFile& meals, const SortPlatform& platform) {
  // The records come from the owner and go back to it: read once at most,
  // and the owner holds the sorted bytes without reading them back.
  std::uint64_t generation = 0;
  const SortedFile file{meals.fileName(),
                        [&] {
                          generation = meals.refresh().generation();
                          return meals.content();
                        },
                        [&](std::string data) {
                          // A version brought in while the sort ran is not overwritten by the old one sorted.
                          if (!meals.unchangedSince(generation)) raiseChangedElsewhere(meals.fileName());
                          platform.writeWhole(meals.fileName(), data);
                          meals.wrote(std::move(data));
                        }};
  bool sorted = false;
  sortWithDialogs(console, file, MealRecord::MealDate.offset + 1, MealRecord::MealDate.width, MealRecord::Length,
                  sorted, platform);
  return sorted;
}

void SortMealFileHoldingOn(Console& console, MealFile& meals, int column, const std::string& holdOn,
                           const std::string& sorting, const SortPlatform& platform) {
  meals.requireWholeOnDisk();  // the sort would keep a part of a record last
  MessageBox(console);
  console.screen().writeAt(12, column, holdOn);
  console.screen().writeAt(14, column, sorting);
  console.flush();
  SortMealFile(console, meals, platform);
}

}  // namespace mw
