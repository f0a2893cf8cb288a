#pragma once
// A run of one code page 437 character: the rules, frame sides, shades and
// blanks every screen draws.
#include <algorithm>
#include <string>

namespace mw {

// `count` copies of the character `code`; none for a count below 1.
inline std::string charRun(int code, int count) {
  return std::string(static_cast<std::size_t>(std::max(count, 0)), static_cast<char>(code));
}

}  // namespace mw
