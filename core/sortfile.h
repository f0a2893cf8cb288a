#pragma once
// Sorting a file of fixed-length records by a key byte range, compared as
// text. Used on the meal file with key bytes 1 to 8, its MealDate.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "store/meal_file.h"
#include "terminal/console.h"

namespace mw {

// The platform operations the sort relies on; tests replace them to show a
// full disk, a short copy or a memory-backed folder.
struct SortPlatform {
  std::function<std::uint64_t(const std::string& pattern)> fileSize;
  std::function<std::uint64_t(const std::string& folder)> freeSpace;
  // A folder on a memory-backed file system, or "" when there is none.
  std::function<std::string()> findRamDisk;
  std::function<bool(const std::string& a, const std::string& b)> sameFileSystem;
  // Writes the sorted file as a complete new file that replaces the old one.
  std::function<void(const std::string& name, std::string_view content)> writeWhole;
  // The operations of this system.
  static SortPlatform system();
};

// Sorts `fileName` in ascending order of bytes keyStart .. keyStart +
// keyLength - 1 (from 1) of its records of `recordLength` bytes. The memory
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

// The gap sort of both ways on positions 1 to n: `greater(i, j)` compares the
// keys of two positions, `exchange(i, j)` swaps them. Equal keys are never
// exchanged; their final order is the one these steps produce.
//
// The steps: for gap = n / 2, n / 4, ... 1, pass over i = 1 .. limit,
// exchanging i and i + gap when key(i) > key(i + gap), with limit := the
// last i exchanged, until a pass exchanges nothing. For one gap those passes
// are a bubble sort of every chain i, i + gap, i + 2 gap ...: they end when
// each chain is in order, and as equal keys never change places, each chain
// ends in the one order a stable sort gives it. Inserting every position
// into its chain, exchanging it backwards past greater keys only, leaves
// exactly that order with one comparison per position and one per exchange
// instead of a comparison per position on every pass.
template <class Greater, class Exchange>
void GapSort(long n, Greater greater, Exchange exchange) {
  for (long gap = n / 2; gap > 0; gap /= 2) {
    for (long i = gap + 1; i <= n; ++i) {
      for (long j = i; j > gap && greater(j - gap, j); j -= gap) exchange(j - gap, j);
    }
  }
}

}  // namespace mw
