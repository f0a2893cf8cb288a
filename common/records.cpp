/*
 * Writes a whole number at the left of a fixed-width field, padded with blanks.
 */
#include "common/records.h"

#include "common/error.h"

namespace mw {

std::string wholeNumberField(long long value, int width) {
  std::string text = numberText(value);
  // The leading blank goes only when room is short: " 1234" fits a width of 4 as "1234".
  if (static_cast<int>(text.size()) > width && text[0] == ' ') text.erase(0, 1);
  if (static_cast<int>(text.size()) > width) raise(err::Overflow, "number too wide for its field");
  text.resize(width, ' ');
  return text;
}

}  // namespace mw
