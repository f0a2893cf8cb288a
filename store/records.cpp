/*
 * Turns whole numbers into field text of a fixed width and takes a field's padding off again.
 */
#include "store/records.h"

#include "base/error.h"

namespace mw {

std::string wholeNumberField(long long value, int width) {
  std::string text = numberText(value);
  // " 42" keeps its blank at width 3 and loses it at width 2.
  if (static_cast<int>(text.size()) > width && text[0] == ' ') text.erase(0, 1);
  if (static_cast<int>(text.size()) > width) raise(err::Overflow, "number too wide for its field");
  text.resize(width, ' ');
  return text;
}

std::string stripBlanks(std::string_view text) {
  const auto b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(text.substr(b, text.find_last_not_of(' ') - b + 1));
}

}  // namespace mw
