/*
 * Converts text between code page 437 bytes and UTF-8. The way back is strict: characters are
 * decoded one at a time, and the first that is malformed or has no usable screen code makes the
 * whole result empty, never a partial text.
 */
#include "store/glyph_text.h"

#include <cstdint>

#include "terminal/cp437.h"

namespace mw {

std::string utf8FromScreenText(std::string_view cp437) {
  std::string out;
  for (char c : cp437) out += cp437::glyph(static_cast<std::uint8_t>(c));
  return out;
}

std::optional<char32_t> nextCodePoint(std::string_view utf8, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(utf8[i]);
  // The leading bits give the number of bytes that follow; a stray continuation byte gives -1.
  const int extra = lead < 0x80             ? 0
                    : (lead & 0xE0) == 0xC0 ? 1
                    : (lead & 0xF0) == 0xE0 ? 2
                    : (lead & 0xF8) == 0xF0 ? 3
                                            : -1;
  if (extra < 0 || utf8.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes. C3 A9
  // gives 3, then 3 * 64 + 0x29 = 0xE9.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms and surrogates are no characters.
  static constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
  if (cp < Least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  // `i` moves only here, after every check has passed.
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

std::optional<std::string> screenTextFromUtf8(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::optional<char32_t> cp = nextCodePoint(utf8, i);
    if (!cp) return std::nullopt;
    const std::optional<std::uint8_t> code = cp437::fromCodePoint(*cp);
    if (!code || *code == 0) return std::nullopt;
    out += static_cast<char>(*code);
  }
  return out;
}

}  // namespace mw
