#pragma once
// The keys a terminal's own description names (its terminfo entry), as the
// bytes it sends for each, for the key decoder to know beside the sequences
// it knows of every terminal family. Pure: the caller looks the capabilities
// up and hands their strings in.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

struct KeySequence {
  std::string bytes;  // what the terminal sends
  std::string key;    // the key text of terminal/keys.h
};
using KeyTable = std::vector<KeySequence>;

struct KeyCapability {
  const char* name;  // the terminfo capability, as kich1
  std::string key;
};
// Ins, Del, Home, End, PgUp, PgDn, the arrows and F1 to F10.
const std::vector<KeyCapability>& keyCapabilities();

// The table of a terminal: `lookup` gives a capability's string ("" when the
// entry has none). Only escape sequences are taken: an entry that names a
// plain byte (Del as 127, as some do) must not take Backspace or a letter
// away from the screens.
KeyTable makeKeyTable(const std::function<std::string(const char*)>& lookup);

// A capability's string without its delays ("$<5>"), which a terminal
// emulator needs none of.
std::string withoutPadding(std::string_view capability);

}  // namespace mw
