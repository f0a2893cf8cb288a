#include "platform/process_alive.h"

#include <signal.h>

#include <cerrno>
#include <climits>

namespace mw {

bool processAlive(long pid) {
  if (pid < 1 || pid > INT_MAX) return false;
  // Signal 0 only asks; a process of another user answers "not permitted".
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace mw
