// The reader of a synchroniser's conflict-copy names, and the comparison of
// a copy's records with the current file's, on any bytes: no crash; a name
// taken as a copy names a safe file of this folder and a real time; the
// records said missing are exactly those the copy holds more often than the
// current file.
#include <cstdint>
#include <algorithm>
#include <map>
#include <string_view>

#include "fuzz_support.h"
#include "store/conflict_copy.h"
#include "store/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = mwfuzz::textOf(data, size);
  if (const auto copy = mw::conflictCopyOf(text)) {
    if (copy->copy != text || !mw::isSafeFileName(copy->original) || copy->original.size() >= text.size())
      __builtin_trap();
    if (copy->when.size() != 19 || copy->when[4] != '-' || copy->when[10] != ' ' || copy->device.empty())
      __builtin_trap();
  }
  // The first byte cuts the rest in two: the current file and the copy, of
  // records of three bytes.
  if (size < 1) return 0;
  const std::string_view rest = std::string_view(text).substr(1);
  const std::size_t cut = std::min<std::size_t>(data[0], rest.size());
  const std::string_view current = rest.substr(0, cut), copy = rest.substr(cut);
  constexpr std::size_t Length = 3;
  std::map<std::string, long> inCopy, inCurrent, offered;
  for (std::size_t at = 0; at + Length <= copy.size(); at += Length) ++inCopy[std::string(copy.substr(at, Length))];
  for (std::size_t at = 0; at + Length <= current.size(); at += Length)
    ++inCurrent[std::string(current.substr(at, Length))];
  for (const std::string& r : mw::missingRecords(current, copy, Length)) {
    if (r.size() != Length || !inCopy.count(r)) __builtin_trap();
    ++offered[r];
  }
  for (const auto& [record, n] : inCopy)
    if (offered[record] != std::max(0L, n - inCurrent[record])) __builtin_trap();
  return 0;
}
