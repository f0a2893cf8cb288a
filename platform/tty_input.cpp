/*
 * Waits with ppoll on the terminal and the wake descriptor together, then does at most one read,
 * so input beyond 4096 bytes stays for the next call.
 */
#include "platform/tty_input.h"

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "platform/tty_mode.h"
#include "platform/tty_signals.h"

namespace mw::tty {

Input waitInput(std::int64_t timeoutUs) {
  Input in;
  struct pollfd fds[2] = {{fd(), POLLIN, 0}, {wakeFd(), POLLIN, 0}};
  // 1500000 microseconds become 1 s and 500000000 ns; for a negative timeout ppoll gets a null
  // pointer instead.
  struct timespec timeout {
    static_cast<time_t>(timeoutUs / 1000000), static_cast<long>(timeoutUs % 1000000 * 1000)
  };
  int n = ::ppoll(fds, 2, timeoutUs < 0 ? nullptr : &timeout, nullptr);
  if (n < 0) return in;  // interrupted: the caller looks again
  in.woke = fds[1].revents & POLLIN;
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    char buf[4096];
    ssize_t got = ::read(fd(), buf, sizeof buf);
    if (got > 0) {
      in.bytes.assign(buf, static_cast<std::size_t>(got));
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      hangUp();
    }
  }
  return in;
}

}  // namespace mw::tty
