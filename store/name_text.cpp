/*
 * Turns UTF-8 into code page 437 bytes one code point at a time, keeping the characters the name
 * rule admits and recording the first reason for refusal along with a displayable copy.
 */
#include "store/name_text.h"

#include <cstdio>
#include <optional>

#include "store/glyph_text.h"
#include "terminal/cp437.h"

namespace mw {

bool isNameCharacter(std::uint8_t code) {
  return (code >= 32 && code <= 126) || (code >= 128 && code <= 175) || (code >= 224 && code <= 254);
}

std::string characterName(char32_t codePoint) {
  char number[16];
  // At least four hex digits, so 0x41 gives U+0041; even eight digits fit the buffer.
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(codePoint));
  const std::optional<std::uint8_t> code = cp437::fromCodePoint(codePoint);
  if (!code || *code == 0) return number;
  return "\"" + std::string(1, static_cast<char>(*code)) + "\" (" + number + ")";
}

NameText nameTextFromUtf8(std::string_view utf8) {
  NameText out;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::optional<char32_t> cp = nextCodePoint(utf8, i);
    if (!cp) {
      // Only the first problem is kept, but the loop runs on so that `shown` covers the whole
      // input.
      if (out.problem.empty()) out.problem = "is not UTF-8 text: save the file as UTF-8";
      out.shown += '?';
      ++i;
      continue;
    }
    const std::optional<std::uint8_t> code = cp437::fromCodePoint(*cp);
    if (*cp < 32 || *cp == 127) {
      if (out.problem.empty()) out.problem = "holds a control character";
      out.shown += '?';
      continue;
    }
    if (!code || !isNameCharacter(*code)) {
      if (out.problem.empty()) out.problem = "holds " + characterName(*cp) + ", which " + std::string(NotANameCharacter);
      // U+2500 is code 196: refused, yet shown as its glyph. Codes below 32 become '?'.
      out.shown += code && *code >= 32 ? static_cast<char>(*code) : '?';
      continue;
    }
    out.text += static_cast<char>(*code);
    out.shown += static_cast<char>(*code);
  }
  // With a problem set, `text` lacks the refused characters, so check `problem` before using it.
  return out;
}

}  // namespace mw
