/*
 * Repeats the system write until the whole buffer is out, retrying after an interrupting signal
 * and giving up silently on any other error.
 */
#include "platform/tty_output.h"

#include <unistd.h>

#include <cerrno>

#include "platform/tty_mode.h"

namespace mw::tty {

void write(const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd(), data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

}  // namespace mw::tty
