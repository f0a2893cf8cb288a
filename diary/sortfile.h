#pragma once
// Sorting a file of fixed-length records by a key byte range. Used on the
// meal file with key bytes 1 to 8, its MealDate, so the key's first 8 bytes
// compare in calendar order (store/meal_date_key.h) and any more as text.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "store/meal_file.h"
#include "store/record_sort.h"
#include "terminal/console.h"

namespace mw {

// The platform operations the sort relies on; tests replace them to show a
// full disk, a short copy or a memory-backed folder.
struct SortPlatform {
  std::function<std::uint64_t(const std::string& pattern)> fileSize;
  std::function<std::uint64_t(const std::string& folder)> freeSpace;
  // A folder on a memory-backed file system, or "" when there is none.
  std::function<std::string()> ramDiskFolder;
  std::function<bool(const std::string& a, const std::string& b)> sharesFileSystem;
  // Writes the sorted file as a complete new file that replaces the old one.
  std::function<void(const std::string& name, std::string_view content)> writeWhole;
  // The operations of this system.
  static SortPlatform system();
};

// Sorts `fileName` in ascending order of the key, bytes keyStart .. keyStart
// + keyLength - 1 (from 1), of its records of `recordLength` bytes. The memory
// way when an index of the keys fits 65,536 bytes and there is room for a
// copy of the file, otherwise the disk way after "Unable to sort in Memory,
// use Disk" is answered Yes (in the window of a memory-backed folder when
// there is one). Both ways run the same gap sort on the keys in memory and
// leave exactly the bytes the record-by-record steps leave; the memory way
// compares at most 10 key bytes. The file is read once and replaced whole:
// the sorted records are written to a complete new file that is renamed
// over it. `sorted` is true when a sort ran to its end. Bytes after
// the last whole record stay last.
void SORTFILE(Console& console, const std::string& fileName, int keyStart, int keyLength, int recordLength,
              bool& sorted, const SortPlatform& platform = SortPlatform::system());

// The meal file sorted by its MealDate in the same way, its records taken
// from its owner and handed back to it; true when the sort ran to its end.
bool SortMealFile(Console& console, MealFile& meals, const SortPlatform& platform = SortPlatform::system());

// A sort the user asked for: a meal file that ends in a part of a record is
// refused first (requireWholeOnDisk); then the message box with its two
// lines (rows 12 and 14 from `column`) stands while the meal file is
// sorted; the sort shows its own dialogs.
void SortMealFileHoldingOn(Console& console, MealFile& meals, int column, const std::string& holdOn,
                           const std::string& sorting, const SortPlatform& platform = SortPlatform::system());

}  // namespace mw
