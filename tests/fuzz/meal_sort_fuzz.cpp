// The sort on any meal file: in memory or on disk (the first byte picks), the
// file afterwards holds the same records in ascending calendar order of their
// dates (the lines whose date is no calendar date first, in text order),
// with the bytes after the last whole record still last; or, when the sort
// did not run to its end, exactly what it held before.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/error.h"
#include "diary/sortfile.h"
#include "fuzz_support.h"
#include "store/diary_days.h"
#include "store/files.h"
#include "terminal/headless_console.h"

namespace {

constexpr std::size_t Len = 127;

// Whether record a's date comes after record b's: the calendar date as year,
// month and day (worked out here, not through the sort's own key), after
// every date text that is none, those compared as text.
bool dateAfter(const std::string& a, const std::string& b) {
  auto ymd = [](const std::string& r) {
    const auto d = mw::calendarDate(std::string_view(r).substr(0, 8));
    return d ? std::tuple(1, d->year, d->month, d->day) : std::tuple(0, 0, 0, 0);
  };
  const auto ka = ymd(a), kb = ymd(b);
  if (ka != kb) return ka > kb;
  return std::get<0>(ka) == 0 && a.compare(0, 8, b, 0, 8) > 0;
}

std::vector<std::string> records(const std::string& bytes) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at + Len <= bytes.size(); at += Len) out.push_back(bytes.substr(at, Len));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  mwfuzz::enterScratchFolder();
  const bool onDisk = data[0] & 1;
  const std::string before = mwfuzz::textOf(data + 1, size - 1);
  mw::writeFileAtomic("diet.mfl", before);

  mw::SortPlatform platform = mw::SortPlatform::system();
  platform.ramDiskFolder = [] { return std::string(); };
  if (onDisk) platform.freeSpace = [](const std::string&) { return std::uint64_t{0}; };
  mw::HeadlessConsole con;
  con.type("yy");
  bool sorted = false;
  try {
    mw::SORTFILE(con, "diet.mfl", 1, 8, static_cast<int>(Len), sorted, platform);
  } catch (const mw::ScriptExhausted&) {
  } catch (const mw::Error&) {
  }
  const std::string after = mw::readWholeFile("diet.mfl");
  if (!sorted) {
    if (after != before) __builtin_trap();
    return 0;
  }
  if (after.size() != before.size()) __builtin_trap();
  const std::size_t whole = before.size() / Len * Len;
  if (after.compare(whole, std::string::npos, before, whole, std::string::npos) != 0) __builtin_trap();
  std::vector<std::string> was = records(before), now = records(after);
  for (std::size_t i = 1; i < now.size(); ++i)
    if (dateAfter(now[i - 1], now[i])) __builtin_trap();
  std::sort(was.begin(), was.end());
  std::sort(now.begin(), now.end());
  if (was != now) __builtin_trap();
  return 0;
}
