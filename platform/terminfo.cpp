#include "platform/terminfo.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/handover.h"
#include "terminal/keys.h"

// Last: the terminfo header defines a macro for every capability name
// (tab, lines, ...), which must not reach the project's own headers.
#include <curses.h>
#include <term.h>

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

namespace {

// Length-prefixed texts, none longer than a byte can count.
bool putText(std::string& out, std::string_view text) {
  if (text.size() > 255) return false;
  out += static_cast<char>(text.size());
  out += text;
  return true;
}

bool takeText(std::string_view& in, std::string& text) {
  if (in.empty()) return false;
  const std::size_t n = static_cast<unsigned char>(in[0]);
  if (in.size() < 1 + n) return false;
  text = std::string(in.substr(1, n));
  in.remove_prefix(1 + n);
  return true;
}

}  // namespace

// "T1:" then in hex: known (0 or 1), type, cursor addressing, keypad on and
// off, then each key's bytes and the code of its key.
std::string encodeDescription(const TerminalDescription& d) {
  std::string blob(1, d.known ? '\1' : '\0');
  bool fits = putText(blob, d.type) && putText(blob, d.cursorAt) && putText(blob, d.keypadOn) &&
              putText(blob, d.keypadOff);
  for (const KeySequence& k : d.keys) {
    fits = fits && key::isExtended(k.key) && putText(blob, k.bytes);
    blob += static_cast<char>(key::code(k.key));
  }
  return fits ? "T1:" + handover::toHex(blob) : std::string();
}

bool decodeDescription(std::string_view text, TerminalDescription& out) {
  std::string blob;
  if (text.substr(0, 3) != "T1:" || !handover::fromHex(text.substr(3), blob) || blob.empty() || blob[0] > 1)
    return false;
  TerminalDescription d;
  d.known = blob[0] == 1;
  std::string_view in = std::string_view(blob).substr(1);
  if (!takeText(in, d.type) || !takeText(in, d.cursorAt) || !takeText(in, d.keypadOn) || !takeText(in, d.keypadOff))
    return false;
  while (!in.empty()) {
    KeySequence k;
    if (!takeText(in, k.bytes) || in.empty() || k.bytes.empty()) return false;
    k.key = key::extended(static_cast<unsigned char>(in[0]));
    in.remove_prefix(1);
    d.keys.push_back(std::move(k));
  }
  out = std::move(d);
  return true;
}

TerminalDescription describeTerminal() {
  const char* term = std::getenv("TERM");
  const std::string type = term ? term : "";
  TerminalDescription d;
  if (const char* handed = std::getenv(handover::TerminfoVar); handed && decodeDescription(handed, d) && d.type == type)
    return d;
  d = describeTerminal(type);
  if (const std::string text = encodeDescription(d); !text.empty()) ::setenv(handover::TerminfoVar, text.c_str(), 1);
  return d;
}

}  // namespace mw
