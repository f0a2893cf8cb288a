/*
 * Indexes the meal lines by food name and date, and answers searches for part of a name. The
 * constructor numbers names and dates as they first appear, then swaps the date numbers for
 * newest-first ranks and sorts the lines by them. DiaryNames::find tests each distinct name once
 * and walks the sorted lines, so its result needs no sorting.
 */
#include "store/diary_finder.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "store/diary_days.h"
#include "store/records.h"

namespace mw {

namespace {

// Bytes outside a to z stay as they are, so an accented letter matches only in the same case.
char upperOf(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upperTrimmed(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  std::string out(t);
  for (char& c : out) c = upperOf(c);
  return out;
}

struct DateKey {
  long newest;  // minus the day number; a text that is no calendar date sorts last
  std::string text;
  // Texts sharing a day number, such as 04/31/25 and 05/01/25, are ordered by text and so get
  // separate ranks.
  bool operator<(const DateKey& o) const { return newest != o.newest ? newest < o.newest : text < o.text; }
};

}  // namespace

DiaryNames::DiaryNames(std::string_view bytes) {
  constexpr std::size_t Length = MealRecord::Length;
  lines_ = static_cast<long>(bytes.size() / Length);
  std::unordered_map<std::string, std::uint32_t> byName;
  std::unordered_map<std::uint64_t, std::uint32_t> byDate;  // the date's 8 bytes
  std::vector<DateKey> dates;
  order_.reserve(static_cast<std::size_t>(lines_));
  for (long pos = 1; pos <= lines_; ++pos) {
    const std::string_view rec = bytes.substr(static_cast<std::size_t>(pos - 1) * Length, Length);
    const std::string_view date = rec.substr(MealRecord::MealDate.offset, MealRecord::MealDate.width);
    std::uint64_t raw = 0;
    // This copies 8 bytes whatever the field's width, so MealDate must be 8 wide. The number
    // serves only as a key, so byte order does not matter.
    std::memcpy(&raw, date.data(), sizeof raw);
    auto [d, newDate] = byDate.try_emplace(raw, static_cast<std::uint32_t>(dates.size()));
    if (newDate) {
      const auto when = calendarDate(date);
      dates.push_back({when ? -dayNumber(*when) : std::numeric_limits<long>::max(), std::string(date)});
    }
    std::string name = upperTrimmed(rec.substr(MealRecord::ItemName.offset, MealRecord::ItemName.width));
    auto [n, newName] = byName.try_emplace(name, static_cast<std::uint32_t>(names_.size()));
    if (newName) names_.push_back(std::move(name));
    order_.push_back({pos, n->second, d->second});
  }
  // Dates ranked newest first; the lines of a rank keep their file order.
  std::vector<std::uint32_t> byRank(dates.size());
  for (std::uint32_t i = 0; i < byRank.size(); ++i) byRank[i] = i;
  std::sort(byRank.begin(), byRank.end(), [&](std::uint32_t a, std::uint32_t b) { return dates[a] < dates[b]; });
  std::vector<std::uint32_t> rank(dates.size());
  // Turns the sorted list round, from date at a rank to rank of a date: for 03/14, 03/16, 03/15 of
  // one year, byRank is 1, 2, 0 and rank is 2, 0, 1.
  for (std::uint32_t r = 0; r < byRank.size(); ++r) rank[byRank[r]] = r;
  for (Line& l : order_) l.date = rank[l.date];
  std::stable_sort(order_.begin(), order_.end(), [](const Line& a, const Line& b) { return a.date < b.date; });
}

FoundLines DiaryNames::find(std::string_view part) const {
  FoundLines found;
  const std::string wanted = upperTrimmed(part);
  // An empty text would be found in every name and list the whole file.
  if (wanted.empty()) return found;
  std::vector<bool> matches(names_.size());
  for (std::size_t i = 0; i < names_.size(); ++i) matches[i] = names_[i].find(wanted) != std::string::npos;
  const Line* last = nullptr;
  for (const Line& l : order_) {
    if (!matches[l.name]) continue;
    // Lines of one date stand together in order_, so a change of rank from the last match means a
    // new date.
    if (!last || last->date != l.date) ++found.dates;
    found.positions.push_back(l.position);
    last = &l;
  }
  return found;
}

}  // namespace mw
