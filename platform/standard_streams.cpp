#include "platform/standard_streams.h"

#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>

namespace mw {

bool standardStreamsAreTerminal() { return ::isatty(0) == 1 && ::isatty(1) == 1; }

bool hasControllingTerminal() {
  const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::string localeCodesetName() {
  // Only the character type is taken from the environment: numbers and
  // everything else stay as the C locale has them.
  std::setlocale(LC_CTYPE, "");
  const char* name = ::nl_langinfo(CODESET);
  return name ? name : "";
}

Codeset localeCodeset() { return codesetNamed(localeCodesetName()); }

bool colourWanted() {
  const char* v = std::getenv("NO_COLOR");
  return v == nullptr || *v == '\0';
}

}  // namespace mw
