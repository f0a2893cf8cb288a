#include "platform/terminfo.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace mw {

namespace {

// A string capability of the entry set up, "" when it has none.
std::string capability(const char* name) {
  const char* s = ::tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
  return s;
}

}  // namespace

TerminalDescription describeTerminal(const std::string& type) {
  TerminalDescription d;
  d.type = type;
  if (type.empty()) return d;
  int status = 0;
  // The descriptor is only asked for its size; nothing is written to it.
  if (::setupterm(type.c_str(), STDOUT_FILENO, &status) != OK || status != 1) return d;
  TERMINAL* entry = cur_term;
  d.known = true;
  const std::string cup = capability("cup");
  if (!cup.empty()) {
    const char* at = ::tiparm(cup.c_str(), 4, 9);
    if (at) d.cursorAt = withoutPadding(at);
  }
  d.keypadOn = withoutPadding(capability("smkx"));
  d.keypadOff = withoutPadding(capability("rmkx"));
  d.keys = makeKeyTable([](const char* name) { return capability(name); });
  ::del_curterm(entry);
  return d;
}

TerminalDescription describeTerminal() {
  const char* type = std::getenv("TERM");
  return describeTerminal(type ? type : "");
}

}  // namespace mw
