// The key decoder on any bytes at any times, with and without a terminal's
// own table (one whose sequences overlap the built-in ones): each step takes
// at least one byte or waits, keys are never empty, and once the Esc wait
// has passed every byte fed has become a key or been swallowed.
#include <algorithm>
#include <cstdint>

#include "fuzz_support.h"
#include "terminal/key_decoder.h"
#include "terminal/keys.h"

namespace {
// The longest an unfinished sequence may be waited for (microseconds).
constexpr std::int64_t MaxWaitUs = std::max(mw::KeyDecoder::LoneEscWaitUs, mw::KeyDecoder::SplitWaitUs);

const mw::KeyTable& table() {
  static const mw::KeyTable t = {{"\x1bOx", mw::key::F10}, {"\x1b[P", mw::key::F4}, {"\x1b[[[Z", mw::key::Ins},
                                 {"\x1b[2", mw::key::Home}, {"\x1b[2~", mw::key::Del}};
  return t;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = mwfuzz::textOf(data, size);
  const bool withTable = size > 0 && data[0] % 2 == 1;
  const mw::KeyTable none;
  for (std::size_t at = 0; at < bytes.size();) {
    mw::KeyDecoder::Step s = mw::KeyDecoder::decode(std::string_view(bytes).substr(at), mw::Codeset::Utf8,
                                                    withTable ? table() : none);
    if (s.kind == mw::KeyDecoder::Step::Incomplete) break;
    if (s.length == 0 || s.length > bytes.size() - at) __builtin_trap();
    if (s.kind == mw::KeyDecoder::Step::Key && s.key.empty()) __builtin_trap();
    at += s.length;
  }

  // Fed in chunks whose length and arrival time the bytes themselves pick.
  mw::KeyDecoder dec;
  if (withTable) dec.setKeyTable(table());
  std::int64_t now = 0;
  std::size_t keys = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t chunk = std::min<std::size_t>(1 + static_cast<unsigned char>(bytes[at]) % 7, bytes.size() - at);
    dec.feed(std::string_view(bytes).substr(at, chunk), now);
    at += chunk;
    now += static_cast<unsigned char>(bytes[at - 1]) % 3 == 0 ? 60000 : 1;
    for (std::string k = dec.next(now); !k.empty(); k = dec.next(now)) ++keys;
    if (dec.waitUs(now) > MaxWaitUs) __builtin_trap();
  }
  now += 10 * MaxWaitUs;
  for (std::string k = dec.next(now); !k.empty(); k = dec.next(now))
    if (++keys > bytes.size()) __builtin_trap();
  if (!dec.empty() || dec.waitUs(now) != -1) __builtin_trap();
  return 0;
}
