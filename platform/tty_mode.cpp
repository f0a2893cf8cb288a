#include "platform/tty_mode.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "base/error.h"
#include "platform/handover.h"
#include "platform/tty_output.h"

namespace mw::tty {

namespace {

// Leaves everything the suite changed: colours, the character set, autowrap,
// cursor, alternate screen.
constexpr char kLeave[] = "\x1b[0m\x1b(B\x1b[?7h\x1b[?25h\x1b[?1049l";
// Alternate screen, no autowrap (a glyph in column 80 must never scroll).
constexpr char kEnter[] = "\x1b[?1049h\x1b[?7l\x1b[0m\x1b[2J";

// Plain data the signal handlers read; written before they are installed.
int gTty = -1;
struct KeypadMode {
  char bytes[64];
  std::size_t size;
};
KeypadMode gKeypadOn{{}, 0};
KeypadMode gKeypadOff{{}, 0};
struct termios gOriginal;  // as before the first program of the suite
struct termios gRaw;
struct termios gFound;             // as this program found the terminal
std::atomic<bool> gActive{false};  // raw mode and alternate screen are on

static_assert(std::atomic<bool>::is_always_lock_free);

// The device number of our controlling terminal, so settings saved for one
// terminal are never applied to another.
std::string terminalId() {
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  auto close = stat.rfind(')');
  if (close == std::string::npos) return {};
  // After "pid (comm)": state ppid pgrp session tty_nr.
  std::size_t pos = close + 2;
  for (int field = 0; field < 4; ++field) {
    pos = stat.find(' ', pos);
    if (pos == std::string::npos) return {};
    ++pos;
  }
  auto end = stat.find(' ', pos);
  return stat.substr(pos, end - pos);
}

// "<terminal id>:<hex of the saved termios>".
bool savedSettings(const std::string& id, struct termios& out) {
  const char* v = std::getenv(handover::TerminalVar);
  if (!v || id.empty()) return false;
  std::string text = v;
  auto colon = text.find(':');
  if (colon == std::string::npos || text.substr(0, colon) != id) return false;
  std::string bytes;
  if (!handover::fromHex(text.substr(colon + 1), bytes) || bytes.size() != sizeof(struct termios)) return false;
  std::memcpy(&out, bytes.data(), sizeof out);
  return true;
}

struct termios rawFrom(const struct termios& t) {
  struct termios r = t;
  r.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  r.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  // ISIG stays: Ctrl-C ends the program through the signal handler.
  r.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  r.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  r.c_cflag |= CS8;
  r.c_cc[VMIN] = 1;
  r.c_cc[VTIME] = 0;
  return r;
}

}  // namespace

void open() {
  int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) raise(err::DeviceUnavailable, "no terminal");
  struct termios current;
  if (::tcgetattr(fd, &current) != 0) {
    ::close(fd);
    raise(err::DeviceUnavailable, "not a terminal");
  }
  gTty = fd;
  gOriginal = current;
  gFound = current;
}

void close() {
  if (gTty >= 0) ::close(gTty);
  gTty = -1;
}

int fd() { return gTty; }

bool takeSettings() {
  const struct termios current = gOriginal;
  std::string id = terminalId();
  bool continuing = savedSettings(id, gOriginal);
  if (!continuing) {
    gOriginal = current;
    std::string saved(reinterpret_cast<const char*>(&current), sizeof current);
    ::setenv(handover::TerminalVar, (id + ":" + handover::toHex(saved)).c_str(), 1);
  }
  gRaw = rawFrom(gOriginal);
  return continuing;
}

namespace {
void setMode(KeypadMode& mode, const std::string& bytes) {
  mode.size = bytes.size() < sizeof mode.bytes ? bytes.size() : 0;
  std::memcpy(mode.bytes, bytes.data(), mode.size);
}
}  // namespace

void setKeypadModes(const std::string& on, const std::string& off) {
  setMode(gKeypadOn, on);
  setMode(gKeypadOff, off);
}

// Also on a return from Ctrl-Z, in the signal handler: only write and tcsetattr.
void enter() {
  ::tcsetattr(gTty, TCSADRAIN, &gRaw);
  write(gKeypadOn.bytes, gKeypadOn.size);
  write(kEnter, sizeof kEnter - 1);
  gActive = true;
}

namespace {
// Same modes: setting them again would only wait for the output to drain,
// which a hand-over from the program before has just filled.
bool sameModes(const struct termios& a, const struct termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}
}  // namespace

void enterRawOnly() {
  if (!sameModes(gFound, gRaw)) ::tcsetattr(gTty, TCSADRAIN, &gRaw);
  gActive = true;
}

// Async-signal-safe: only write and tcsetattr.
void restore() {
  if (!gActive.exchange(false)) return;
  write(gKeypadOff.bytes, gKeypadOff.size);
  write(kLeave, sizeof kLeave - 1);
  ::tcsetattr(gTty, TCSADRAIN, &gOriginal);
}

bool active() { return gActive.load(); }

void dropInput() { ::tcflush(gTty, TCIFLUSH); }

}  // namespace mw::tty
