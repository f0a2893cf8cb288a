/*
 * Builds the key decoder's table from capability strings that the caller looks up. The fixed
 * capability list decides which names are asked for and in what order; each answer loses its
 * delays, is filtered, and is paired with its key text.
 */
#include "terminal/key_table.h"

#include "terminal/keys.h"

namespace mw {

namespace {
// Longer than any key sequence of a real entry; the decoder waits no longer.
constexpr std::size_t MaxKeyBytes = 16;
}  // namespace

const std::vector<KeyCapability>& keyCapabilities() {
  // Order matters: when two capabilities share a sequence, makeKeyTable keeps the earlier one.
  static const std::vector<KeyCapability> caps = {
      {"kich1", key::Ins}, {"kdch1", key::Del},  {"khome", key::Home},  {"kend", key::End},   {"kpp", key::PgUp},
      {"knp", key::PgDn},  {"kcuu1", key::Up},   {"kcud1", key::Down},  {"kcub1", key::Left}, {"kcuf1", key::Right},
      {"kf1", key::F1},    {"kf2", key::F2},     {"kf3", key::F3},      {"kf4", key::F4},     {"kf5", key::F5},
      {"kf6", key::F6},    {"kf7", key::F7},     {"kf8", key::F8},      {"kf9", key::F9},     {"kf10", key::F10},
  };
  return caps;
}

std::string withoutPadding(std::string_view capability) {
  std::string out;
  for (std::size_t i = 0; i < capability.size(); ++i) {
    if (capability[i] == '$' && i + 1 < capability.size() && capability[i + 1] == '<') {
      // An unclosed "$<" is kept as ordinary text.
      const auto close = capability.find('>', i);
      if (close != std::string_view::npos) {
        // Leaves i on the '>', which the loop's own step then passes.
        i = close;
        continue;
      }
    }
    out += capability[i];
  }
  return out;
}

KeyTable makeKeyTable(const std::function<std::string(const char*)>& lookup) {
  KeyTable table;
  for (const KeyCapability& cap : keyCapabilities()) {
    const std::string bytes = withoutPadding(lookup(cap.name));
    // The lower limit drops missing capabilities and a bare Esc, which must stay the Esc key.
    if (bytes.size() < 2 || bytes.size() > MaxKeyBytes || bytes[0] != '\x1b') continue;
    bool taken = false;  // an entry naming one sequence twice: the first capability keeps it
    for (const KeySequence& k : table) taken = taken || k.bytes == bytes;
    if (!taken) table.push_back({bytes, cap.key});
  }
  return table;
}

}  // namespace mw
