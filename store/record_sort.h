#pragma once
// The sort of fixed-length records by a key byte range: pure work on bytes
// in memory, the same order the record-by-record gap sort of the disk
// leaves (the dialogs and the files are diary/sortfile.h's). The key's first
// 8 bytes compare in calendar order (store/meal_date_key.h), any more as
// text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

// The gap sort on positions 1 to n: `greater(i, j)` compares the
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

// The record numbers (from 0) of the n whole records of `data` in the
// order the gap sort leaves them, keyed by bytes keyStart .. keyStart +
// compareLength - 1 (from 1).
std::vector<std::uint32_t> sortedOrder(std::string_view data, long n, int keyStart, int compareLength,
                                       int recordLength);

// The whole records of `data` put in that order in place; the bytes after
// the last whole record stay where they are.
void sortRecordBytes(std::string& data, int keyStart, int compareLength, int recordLength);

}  // namespace mw
