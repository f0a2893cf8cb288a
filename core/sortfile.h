#pragma once
// Sorting a file of fixed-length records by a key byte range, compared as
// text. Used on the meal file with key bytes 1 to 8, its MealDate.
#include <cstdint>
#include <functional>
#include <string>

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
  std::function<int()> mouseReset;
  std::function<void(const std::string& from, const std::string& to)> copy;
  // The operations of this system.
  static SortPlatform system();
};

// The temporary copy's name: the name upper-cased up to and including its
// first "." followed by "TMP" (diet.mfl gives DIET.TMP), or the upper-cased
// name and ".TMP"; the folder part, if any, is kept as it is.
std::string SortTempName(const std::string& fileName);

// Sorts `fileName` in ascending order of bytes keyStart .. keyStart +
// keyLength - 1 (from 1) of its records of `recordLength` bytes. In memory
// when an index of the keys fits 65,536 bytes and there is room for the
// temporary copy, otherwise on disk after "Unable to sort in Memory, use
// Disk" is answered Yes (through a memory-backed folder when there is one).
// The meal file is only ever replaced whole: the sorted records are written
// to a complete new file that is renamed over it. `sorted` is -1 when a sort
// ran to its end, else 0. Bytes after the last whole record stay last.
void SORTFILE(Console& console, const std::string& fileName, int keyStart, int keyLength, int recordLength, int& sorted,
              const SortPlatform& platform = SortPlatform::system());

// The gap sort of both ways on positions 1 to n: `greater(i, j)` compares the
// keys of two positions, `exchange(i, j)` swaps them. Equal keys are never
// exchanged; their final order is the one these steps produce.
template <class Greater, class Exchange>
void GapSort(long n, Greater greater, Exchange exchange) {
  for (long gap = n / 2; gap > 0; gap /= 2) {
    long limit = n - gap;
    long last;
    do {
      last = 0;
      for (long i = 1; i <= limit; ++i) {
        if (greater(i, i + gap)) {
          exchange(i, i + gap);
          last = i;
        }
      }
      limit = last;
    } while (last != 0);
  }
}

}  // namespace mw
