#pragma once
// A private folder with a fresh name, for work that must not meet another
// program's files.
#include <string>

namespace mw {

// Creates `parent`/`prefix` followed by six unique characters, readable and
// writable by this user only, and returns its path; "" when it cannot be
// made (no such parent, no right to write there, no room).
std::string makeTempFolder(const std::string& parent, const std::string& prefix);

}  // namespace mw
