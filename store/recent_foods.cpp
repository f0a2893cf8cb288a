#include "store/recent_foods.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "store/diary_days.h"

namespace mw {

namespace {

// Later dates give larger keys, from 1 for 01/01/1970 on (two-digit years
// cover 1970 to 2069); 0 for a text that is no calendar date.
constexpr std::uint32_t KeyCount = 100 * 416 + 1;

std::uint32_t dateKey(std::uint64_t date) {
  char text[8];
  std::memcpy(text, &date, sizeof text);
  const auto when = calendarDate(std::string_view(text, sizeof text));
  if (!when) return 0;
  return static_cast<std::uint32_t>((when->year - 1970) * 416 + (when->month - 1) * 32 + when->day);
}

// The keys of the dates met last: a diary holds a few thousand dates, and
// even an unsorted one repeats each over its day's lines.
class DateKeys {
 public:
  std::uint32_t of(std::uint64_t date) {
    const std::size_t slot = static_cast<std::size_t>((date * 0x9E3779B97F4A7C15u) >> 54);
    if (!filled_[slot] || dates_[slot] != date) {
      dates_[slot] = date;
      keys_[slot] = dateKey(date);
      filled_[slot] = true;
    }
    return keys_[slot];
  }

 private:
  static constexpr std::size_t Slots = 1024;
  std::uint64_t dates_[Slots];
  std::uint32_t keys_[Slots];
  bool filled_[Slots] = {};
};

// A name of 25 bytes as three numbers and a byte: compared without a call.
struct Name {
  std::uint64_t part[3];
  unsigned char last;
  explicit Name(const char* text) {
    std::memcpy(part, text, sizeof part);
    last = static_cast<unsigned char>(text[24]);
  }
  bool operator==(const Name&) const = default;
  std::uint64_t hash() const {
    std::uint64_t h = last;
    for (std::uint64_t p : part) h = (h ^ p) * 0x9E3779B97F4A7C15u;
    return h ^ (h >> 29);
  }
};
static_assert(MealRecord::ItemName.width == 25 && FoodNameRecord::ItemName.width == 25);

// The food bank's names by open addressing, the first of equal names kept:
// a slot holds a record and a part of its name's hash, so a lookup mostly
// reads the small table alone.
class NameTable {
 public:
  explicit NameTable(const FoodBank& bank) : bank_(bank) {
    std::size_t size = 16;
    while (size < static_cast<std::size_t>(bank.count()) * 3 / 2) size *= 2;
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    for (long r = 1; r <= bank.count(); ++r) {
      const Name name(nameOf(r));
      const std::uint64_t h = name.hash();
      std::size_t at = h & mask_;
      while (slots_[at].record != 0 && !holds(slots_[at], h, name)) at = (at + 1) & mask_;
      if (slots_[at].record == 0) slots_[at] = Slot{static_cast<std::uint32_t>(h >> 32), static_cast<std::uint32_t>(r)};
    }
  }
  // The record of that name, or 0.
  long find(const Name& name) const {
    const std::uint64_t h = name.hash();
    for (std::size_t at = h & mask_; slots_[at].record != 0; at = (at + 1) & mask_)
      if (holds(slots_[at], h, name)) return slots_[at].record;
    return 0;
  }

 private:
  struct Slot {
    std::uint32_t tag = 0, record = 0;
  };
  bool holds(const Slot& slot, std::uint64_t h, const Name& name) const {
    return slot.tag == static_cast<std::uint32_t>(h >> 32) && Name(nameOf(slot.record)) == name;
  }
  const char* nameOf(long r) const { return bank_.nameRecord(r).bytes().data() + FoodNameRecord::ItemName.offset; }
  const FoodBank& bank_;
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
};

}  // namespace

std::vector<RecentFood> recentFoods(const MealFile& meals, const FoodBank& bank, std::size_t limit) {
  std::vector<RecentFood> out;
  const std::vector<std::uint64_t>& dates = meals.dateIndex();
  const std::size_t n = dates.size();
  if (limit == 0 || n == 0 || bank.count() == 0) return out;

  // The lines in calendar order by a counting sort of their date keys; a
  // line later in the file stays later within its date.
  std::vector<std::uint32_t> start(KeyCount + 1, 0);
  DateKeys cache;
  for (std::uint64_t date : dates) ++start[cache.of(date) + 1];
  for (std::uint32_t k = 1; k <= KeyCount; ++k) start[k] += start[k - 1];
  std::vector<std::uint32_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[start[cache.of(dates[i])]++] = static_cast<std::uint32_t>(i);

  // From the newest line back until the list is full.
  const NameTable names(bank);
  const char* bytes = meals.content().data();
  for (auto it = order.rbegin(); it != order.rend() && out.size() < limit; ++it) {
    const char* line = bytes + static_cast<std::size_t>(*it) * MealRecord::Length;
    const long record = names.find(Name(line + MealRecord::ItemName.offset));
    if (record == 0) continue;
    bool seen = false;
    for (const RecentFood& f : out) seen = seen || f.record == record;
    if (seen) continue;
    const std::string_view l(line, MealRecord::Length);
    out.push_back({record, std::string(l.substr(MealRecord::MealDate.offset, MealRecord::MealDate.width)),
                   stripBlanks(l.substr(MealRecord::Amount.offset, MealRecord::Amount.width)),
                   stripBlanks(l.substr(MealRecord::ServingUnit.offset, MealRecord::ServingUnit.width))});
  }
  return out;
}

}  // namespace mw
