#pragma once
// Turns the bytes a terminal sends into the key texts of common/keys.h. Pure:
// the caller feeds bytes with the time they arrived and asks for keys, so the
// lone-Esc rule (an Esc with nothing after it for 50 ms is the Esc key) can be
// tested with exact times.
//
// Understood: the sequences of xterm-compatible terminals (CSI and SS3 forms,
// modifier parameters ignored), the Linux console, tmux and screen, and rxvt;
// the keypad in application mode; Backspace as 8 or 127; Enter as CR or LF;
// UTF-8 characters that have a code page 437 code, or in a legacy codeset its
// single-byte characters that have one. Unknown sequences are swallowed whole.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/codeset.h"

namespace mw {

class KeyDecoder {
 public:
  // How long a lone Esc waits for the rest of a sequence.
  static constexpr int EscWaitMs = 50;

  // The codeset the terminal types in (UTF-8 unless set).
  void setCodeset(Codeset set) { codeset_ = set; }

  void feed(std::uint8_t byte, std::int64_t nowMs);
  void feed(std::string_view bytes, std::int64_t nowMs);

  // The next complete key's text, or "" when no key is complete at this time.
  std::string next(std::int64_t nowMs);

  // Milliseconds until a pending incomplete sequence must be decided (0 when a
  // key is ready, -1 when nothing is pending and the caller may wait forever).
  int waitMs(std::int64_t nowMs) const;

  bool empty() const { return bytes_.empty(); }
  // Bytes fed but not yet turned into keys (handed to the next program).
  const std::string& pendingBytes() const { return bytes_; }

  struct Step {
    enum Kind { Incomplete, Key, Swallow } kind;
    std::size_t length = 0;
    std::string key;
  };
  // Decodes the front of `bytes` (exposed for the terminal's own checks).
  static Step decode(std::string_view bytes, Codeset set = Codeset::Utf8);

 private:
  void drop(std::size_t n);

  std::string bytes_;
  std::vector<std::int64_t> times_;  // arrival time of each byte
  Codeset codeset_ = Codeset::Utf8;
};

}  // namespace mw
