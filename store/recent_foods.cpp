#include "store/recent_foods.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "store/diary_days.h"

namespace mw {

namespace {

// Later dates give larger keys; 0 for a text that is no calendar date.
std::uint32_t dateKey(std::string_view date) {
  const auto when = calendarDate(date);
  return when ? static_cast<std::uint32_t>(when->year * 416 + when->month * 32 + when->day) : 0;
}

}  // namespace

std::vector<RecentFood> recentFoods(const MealFile& meals, const FoodNames& names, std::size_t limit) {
  std::vector<RecentFood> out;
  const long n = meals.count();
  if (limit == 0 || n == 0 || names.count() == 0) return out;

  // Each line as its date key over its position: the largest is the newest.
  std::vector<std::uint64_t> order(static_cast<std::size_t>(n));
  std::string_view last;
  std::uint32_t key = 0;
  for (long pos = 1; pos <= n; ++pos) {
    const std::string_view date = meals.date(pos);
    if (date != last) {  // a sorted file repeats a date line after line
      key = dateKey(date);
      last = date;
    }
    order[static_cast<std::size_t>(pos - 1)] = (std::uint64_t{key} << 32) | static_cast<std::uint64_t>(pos);
  }
  // A heap hands out the newest lines one by one, without sorting them all.
  std::make_heap(order.begin(), order.end());

  std::unordered_map<std::string_view, long> bank;
  bank.reserve(static_cast<std::size_t>(names.count()));
  for (long r = names.count(); r >= 1; --r) bank[names.name(r)] = r;  // the first of equal names wins

  std::unordered_set<std::string_view> seen;
  for (auto end = order.end(); end != order.begin() && out.size() < limit; --end) {
    std::pop_heap(order.begin(), end);
    const long pos = static_cast<long>(*(end - 1) & 0xffffffffu);
    const std::string_view line = meals.bytes(pos);
    const std::string_view name = line.substr(MealRecord::ItemName.offset, MealRecord::ItemName.width);
    if (!seen.insert(name).second) continue;
    const auto found = bank.find(name);
    if (found == bank.end()) continue;
    out.push_back({found->second, std::string(meals.date(pos)),
                   stripBlanks(line.substr(MealRecord::Amount.offset, MealRecord::Amount.width)),
                   stripBlanks(line.substr(MealRecord::ServingUnit.offset, MealRecord::ServingUnit.width))});
  }
  return out;
}

}  // namespace mw
