#pragma once
// The meal file's sort worked out on its own, as the reference the tests
// hold the sort to: the order of its keys and the steps of its passes.
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mwtest {

// A calendar date "MM/DD/YY" (month 01 to 12, day 01 to 31; years 00 to 69
// in 20xx, 70 to 99 in 19xx) as "1YYYYMMDD", anything else as "0" and its
// bytes: comparing these texts byte by byte puts every text that is no date
// first, in its own order, and the dates after them by year, month and day.
inline std::string calendarKey(std::string_view date) {
  auto two = [&](std::size_t at) {
    const bool digits = std::isdigit(static_cast<unsigned char>(date[at])) &&
                        std::isdigit(static_cast<unsigned char>(date[at + 1]));
    return digits ? (date[at] - '0') * 10 + (date[at + 1] - '0') : -1;
  };
  const bool shaped = date.size() == 8 && date[2] == '/' && date[5] == '/';
  const int month = shaped ? two(0) : -1, day = shaped ? two(3) : -1, year = shaped ? two(6) : -1;
  if (month < 1 || month > 12 || day < 1 || day > 31 || year < 0) return "0" + std::string(date);
  char b[16];
  std::snprintf(b, sizeof b, "1%04d%02d%02d", year < 70 ? 2000 + year : 1900 + year, month, day);
  return b;
}

// The calendar key of a record's date, its first 8 bytes.
inline std::string recordKey(const std::string& record) { return calendarKey(std::string_view(record).substr(0, 8)); }

// The record's first 8 bytes as they are: the order the sort gave before
// it read dates.
inline std::string textKey(const std::string& record) { return record.substr(0, 8); }

// The sort's passes run by hand on a list of records, `key` giving each
// record's key (compared as text): for gap = n / 2, n / 4 ... 1, passes
// over i = 1 .. limit exchange i and i + gap when key(i) > key(i + gap),
// limit := the last i exchanged, until a pass exchanges nothing.
template <class Key>
std::vector<std::string> gapSortPasses(std::vector<std::string> a, Key key) {
  const std::size_t n = a.size();
  std::vector<std::string> keys;
  for (const std::string& r : a) keys.push_back(key(r));
  for (std::size_t gap = n / 2; gap > 0; gap /= 2) {
    std::size_t limit = n - gap, last;
    do {
      last = 0;
      for (std::size_t i = 0; i < limit; ++i)
        if (keys[i] > keys[i + gap]) {
          std::swap(a[i], a[i + gap]);
          std::swap(keys[i], keys[i + gap]);
          last = i + 1;
        }
      limit = last;
    } while (last != 0);
  }
  return a;
}

}  // namespace mwtest
