#pragma once
// Turns the bytes a terminal sends into the key texts of terminal/keys.h.
// Pure: the caller feeds bytes with the time they arrived and asks for keys,
// so the lone-Esc rule (an Esc with nothing after it is the Esc key) and the
// wait for a split sequence can be tested with exact times.
//
// Understood: the sequences of xterm-compatible terminals (CSI and SS3 forms,
// modifier parameters ignored), the Linux console, tmux and screen, rxvt, and
// st outside keypad-transmit mode (Ins as CSI 4 h, Del as CSI P);
// the keypad in application mode; Backspace as 8 or 127; Enter as CR or LF;
// UTF-8 characters that have a code page 437 code, or in a legacy codeset its
// single-byte characters that have one. Unknown sequences are swallowed whole.
// Beside these it is given the sequences the terminal's own description
// names (terminal/key_table.h), which win where the two differ: the entry
// knows its terminal.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/codeset.h"
#include "terminal/key_table.h"

namespace mw {

class KeyDecoder {
 public:
  // Times are microseconds of a steady clock.
  //
  // Terminals send a key's sequence in one write, so an Esc byte with
  // nothing after it is the Esc key; it waits only LoneEscWaitUs, for a
  // sequence whose writer wrote its first byte on its own. A sequence that
  // has begun and is not finished can only have been split across reads, by
  // the scheduler (well under a millisecond, 1 to 2 ms on a loaded
  // machine), and waits SplitWaitUs for its next byte. Both count from the
  // newest byte, so a sequence in several pieces still joins. 1 ms keeps the
  // Esc key well inside the 5 ms a screen change may take; 3 ms joins every
  // split of 2 ms with room for a late wake-up.
  static constexpr std::int64_t LoneEscWaitUs = 1000;
  static constexpr std::int64_t SplitWaitUs = 3000;

  // The codeset the terminal types in (UTF-8 unless set).
  void setCodeset(Codeset set) { codeset_ = set; }
  // The keys of the terminal in use, as its description names them.
  void setKeyTable(KeyTable table) { table_ = std::move(table); }

  void feed(std::uint8_t byte, std::int64_t nowUs);
  void feed(std::string_view bytes, std::int64_t nowUs);

  // The next complete key's text, or "" when no key is complete at this time.
  std::string next(std::int64_t nowUs);

  // Microseconds until a pending unfinished sequence must be decided (0 when
  // a key is ready, -1 when nothing is pending and the caller may wait
  // forever).
  std::int64_t waitUs(std::int64_t nowUs) const;

  bool empty() const { return bytes_.empty(); }
  // Bytes fed but not yet turned into keys (handed to the next program).
  const std::string& pendingBytes() const { return bytes_; }

  struct Step {
    enum Kind { Incomplete, Key, Swallow } kind;
    std::size_t length = 0;
    std::string key;
  };
  // Decodes the front of `bytes` (exposed for the terminal's own checks).
  static Step decode(std::string_view bytes, Codeset set = Codeset::Utf8, const KeyTable& table = {});

 private:
  void drop(std::size_t n);
  std::int64_t waitFor() const;  // the wait of the unfinished bytes

  std::string bytes_;
  std::int64_t lastByteUs_ = 0;  // arrival time of the newest byte
  Codeset codeset_ = Codeset::Utf8;
  KeyTable table_;
};

}  // namespace mw
