#pragma once
// The one wait of a full-screen program: for bytes from the terminal or a
// poke from a signal handler, with no timeout unless one is asked for, so an
// idle program costs nothing.
#include <cstdint>
#include <string>

namespace mw::tty {

struct Input {
  std::string bytes;  // what the terminal sent, as read
  bool woke = false;  // a signal handler poked the wait
};

// Waits up to timeoutUs microseconds (-1: for ever; 0: only looks) and reads
// what came; to the microsecond, as the wait for a lone Esc is a millisecond.
// A terminal that has gone away ends the program as a hang-up.
Input waitInput(std::int64_t timeoutUs);

}  // namespace mw::tty
