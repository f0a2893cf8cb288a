#include "store/record_sort.h"

#include <algorithm>
#include <cstring>

#include "store/meal_date_key.h"

namespace mw {

// The order of the gap sort depends only on its comparisons and exchanges,
// so it runs on an index of the keys in memory: each entry is the meal-date
// key of the record's first key bytes (at most eight) and its record number;
// keys longer than eight bytes compare the rest of their bytes as text only
// when the first eight agree.
std::vector<std::uint32_t> sortedOrder(std::string_view data, long n, int keyStart, int compareLength,
                                       int recordLength) {
  const auto len = static_cast<std::size_t>(recordLength);
  const auto from = static_cast<std::size_t>(keyStart - 1);
  const auto keyBytes = static_cast<std::size_t>(compareLength);
  const std::size_t head = std::min<std::size_t>(keyBytes, 8);
  std::vector<MealDateKey> keys(static_cast<std::size_t>(n) + 1);
  std::vector<std::uint32_t> records(static_cast<std::size_t>(n) + 1);
  for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
    keys[i] = mealDateKey(data.substr((i - 1) * len + from, head));
    records[i] = static_cast<std::uint32_t>(i - 1);
  }
  auto exchange = [&](long i, long j) {
    std::swap(keys[static_cast<std::size_t>(i)], keys[static_cast<std::size_t>(j)]);
    std::swap(records[static_cast<std::size_t>(i)], records[static_cast<std::size_t>(j)]);
  };
  if (keyBytes <= 8) {
    GapSort(
        n, [&](long i, long j) { return keys[static_cast<std::size_t>(i)] > keys[static_cast<std::size_t>(j)]; },
        exchange);
  } else {
    GapSort(
        n,
        [&](long i, long j) {
          const MealDateKey& a = keys[static_cast<std::size_t>(i)];
          const MealDateKey& b = keys[static_cast<std::size_t>(j)];
          if (a != b) return a > b;
          const char* ka = data.data() + records[static_cast<std::size_t>(i)] * len + from;
          const char* kb = data.data() + records[static_cast<std::size_t>(j)] * len + from;
          return std::memcmp(ka + 8, kb + 8, keyBytes - 8) > 0;
        },
        exchange);
  }
  records.erase(records.begin());
  return records;
}

void sortRecordBytes(std::string& data, int keyStart, int compareLength, int recordLength) {
  const auto len = static_cast<std::size_t>(recordLength);
  const long n = static_cast<long>(data.size() / len);
  std::vector<std::uint32_t> from = sortedOrder(data, n, keyStart, compareLength, recordLength);
  // The records are moved into their places in the buffer itself, a cycle
  // of the order at a time (no second buffer of the file's size to fill);
  // the bytes after the last whole record stay where they are.
  std::string held(len, '\0');
  for (std::uint32_t start = 0; start < from.size(); ++start) {
    if (from[start] == start) continue;
    data.copy(held.data(), len, start * len);
    std::uint32_t at = start;
    while (from[at] != start) {
      const std::uint32_t next = from[at];
      std::memcpy(data.data() + at * len, data.data() + next * len, len);
      from[at] = at;  // placed
      at = next;
    }
    std::memcpy(data.data() + at * len, held.data(), len);
    from[at] = at;
  }
}

}  // namespace mw
