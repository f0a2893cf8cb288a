// Text to number on any bytes, and the number texts written back: no crash,
// no undefined arithmetic; a finite number's plain text reads back as itself.
#include <cmath>
#include <cstdint>

#include "base/error.h"
#include "base/numbers.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = mwfuzz::textOf(data, size);
  double v = 0;
  try {
    v = mw::textToNumber(text);
  } catch (const mw::Error& e) {
    // A number beyond the range of an 8-byte real is an overflow, nothing else.
    if (e.number() != mw::err::Overflow) __builtin_trap();
    return 0;
  }
  if (std::isfinite(v)) {
    const std::string plain = mw::numberText(v, 16);
    const double back = mw::textToNumber(plain);
    // Sixteen significant digits keep the value to within a few units of its last place.
    if (!(std::fabs(back - v) <= std::fabs(v) * 1e-15)) __builtin_trap();
    (void)mw::numberText(v, 7);
    (void)mw::roundHalfEven(v);
    try {
      (void)mw::toInt16(v);
    } catch (const mw::Error&) {
    }
    try {
      (void)mw::toInt32(v);
    } catch (const mw::Error&) {
    }
  }
  // The first part of the input as a pattern for the second.
  const std::size_t cut = text.find('\n');
  if (cut != std::string::npos && cut < 40) {
    try {
      (void)mw::formatNumber(std::string_view(text).substr(0, cut), mw::textToNumber(text.substr(cut + 1)));
    } catch (const mw::Error&) {  // a pattern with no number field in it, a number too large
    }
  }
  return 0;
}
