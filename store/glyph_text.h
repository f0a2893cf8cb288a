#pragma once
// Text the screens hold as code page 437 bytes, kept in a file as UTF-8 so
// that an editor shows it as the screen does.
#include <optional>
#include <string>
#include <string_view>

namespace mw {

std::string utf8FromScreenText(std::string_view cp437);
// The character of UTF-8 text at byte `i`, which moves past it; nothing (and
// `i` unmoved) when the bytes there are no UTF-8. `i` is below the size.
std::optional<char32_t> nextCodePoint(std::string_view utf8, std::size_t& i);
// Nothing when the bytes are no UTF-8, or hold a character the screen has no
// glyph for (a control character among them).
std::optional<std::string> screenTextFromUtf8(std::string_view utf8);

}  // namespace mw
