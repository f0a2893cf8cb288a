#pragma once
// Turns the bytes a terminal sends into the key texts of terminal/keys.h.
// Pure: the caller feeds bytes with the time they arrived and asks for keys,
// so the lone-Esc rule (an Esc with nothing after it for EscWaitMs is the Esc
// key) can be tested with exact times.
//
// Understood: the sequences of xterm-compatible terminals (CSI and SS3 forms,
// modifier parameters ignored), the Linux console, tmux and screen, and rxvt;
// the keypad in application mode; Backspace as 8 or 127; Enter as CR or LF;
// UTF-8 characters that have a code page 437 code. Unknown sequences are
// swallowed whole.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

class KeyDecoder {
 public:
  // How long an unfinished sequence (a lone Esc above all) waits for its next
  // byte. Terminals send a key's sequence in one write, so a gap inside one
  // comes only from a read that split it, and lasts what the scheduler takes:
  // well under a millisecond, 1 to 2 ms on a loaded machine. On a clock
  // counting whole milliseconds a gap of 2 ms reads as at most 2, so 3 joins
  // every such split and still decides the Esc key within 3 to 4 ms.
  static constexpr int EscWaitMs = 3;

  void feed(std::uint8_t byte, std::int64_t nowMs);
  void feed(std::string_view bytes, std::int64_t nowMs);

  // The next complete key's text, or "" when no key is complete at this time.
  std::string next(std::int64_t nowMs);

  // Milliseconds until a pending incomplete sequence must be decided, counted
  // from its last byte (0 when a key is ready, -1 when nothing is pending and
  // the caller may wait forever).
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
  static Step decode(std::string_view bytes);

 private:
  void drop(std::size_t n);

  std::string bytes_;
  std::int64_t lastByteMs_ = 0;  // arrival time of the newest byte
};

}  // namespace mw
