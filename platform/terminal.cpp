// The real terminal console: raw mode on the controlling terminal, keys
// decoded from what it sends, page 0 rendered on flush, and the terminal put
// back as it was on every way out.
#include "platform/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <string>

#include "base/error.h"
#include "platform/handover.h"
#include "terminal/key_decoder.h"
#include "terminal/keys.h"
#include "terminal/render.h"

namespace mw {

namespace {

// Leaves everything the suite changed: colours, autowrap, cursor, alternate screen.
constexpr char kLeave[] = "\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";
// Alternate screen, no autowrap (a glyph in column 80 must never scroll).
constexpr char kEnter[] = "\x1b[?1049h\x1b[?7l\x1b[0m\x1b[2J";

// State the signal handlers need; plain data, written before they are installed.
int gTty = -1;
struct termios gOriginal;  // as before the first program of the suite
struct termios gRaw;
std::atomic<bool> gActive{false};  // raw mode and alternate screen are on
int gWake[2] = {-1, -1};           // signal handlers poke the wait loop here
volatile sig_atomic_t gRepaint = 0;
volatile sig_atomic_t gResized = 0;

static_assert(std::atomic<bool>::is_always_lock_free);

void writeRaw(const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(gTty, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

// Async-signal-safe: only write and tcsetattr.
void restoreTerminal() {
  if (!gActive.exchange(false)) return;
  writeRaw(kLeave, sizeof kLeave - 1);
  ::tcsetattr(gTty, TCSADRAIN, &gOriginal);
}

void enterTerminal() {
  ::tcsetattr(gTty, TCSADRAIN, &gRaw);
  writeRaw(kEnter, sizeof kEnter - 1);
  gActive = true;
}

void poke() {
  if (gWake[1] >= 0) {
    char b = 1;
    [[maybe_unused]] ssize_t n = ::write(gWake[1], &b, 1);
  }
}

// Terminating and fatal signals: restore, then die as the signal says.
void onDeadlySignal(int sig) {
  int saved = errno;
  restoreTerminal();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
  errno = saved;
}

void onWinch(int) {
  int saved = errno;
  gResized = 1;
  poke();
  errno = saved;
}

// Ctrl-Z: give the shell its screen back while stopped, take it again after.
void onStop(int) {
  int saved = errno;
  bool wasActive = gActive.load();
  restoreTerminal();
  ::signal(SIGTSTP, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(SIGTSTP);
  // Continued.
  struct sigaction sa {};
  sa.sa_handler = onStop;
  sigemptyset(&sa.sa_mask);
  ::sigaction(SIGTSTP, &sa, nullptr);
  if (wasActive) {
    enterTerminal();
    gRepaint = 1;
    poke();
  }
  errno = saved;
}

void installSignals() {
  struct sigaction sa {};
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = onDeadlySignal;
  sa.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS, SIGXCPU,
                  SIGXFSZ, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM})
    ::sigaction(sig, &sa, nullptr);
  struct sigaction winch {};
  sigemptyset(&winch.sa_mask);
  winch.sa_handler = onWinch;
  winch.sa_flags = SA_RESTART;
  ::sigaction(SIGWINCH, &winch, nullptr);
  struct sigaction stop {};
  sigemptyset(&stop.sa_mask);
  stop.sa_handler = onStop;
  ::sigaction(SIGTSTP, &stop, nullptr);
}

std::int64_t nowUs() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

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

class TerminalConsole;
TerminalConsole* gConsole = nullptr;

class TerminalConsole : public Console {
 public:
  TerminalConsole() {
    int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) raise(err::DeviceUnavailable, "no terminal");
    struct termios current;
    if (::tcgetattr(fd, &current) != 0) {
      ::close(fd);
      raise(err::DeviceUnavailable, "not a terminal");
    }
    if (::pipe2(gWake, O_CLOEXEC | O_NONBLOCK) != 0) {
      ::close(fd);
      raiseErrno(errno, "wake pipe");
    }
    gTty = fd;
    std::string id = terminalId();
    bool continuing = savedSettings(id, gOriginal);
    if (!continuing) {
      gOriginal = current;
      std::string saved(reinterpret_cast<const char*>(&current), sizeof current);
      ::setenv(handover::TerminalVar, (id + ":" + handover::toHex(saved)).c_str(), 1);
    }
    gRaw = rawFrom(gOriginal);
    installSignals();
    static bool atExitSet = false;
    if (!atExitSet) {
      std::atexit(restoreTerminal);
      atExitSet = true;
    }
    if (continuing) {
      ::tcsetattr(gTty, TCSADRAIN, &gRaw);
      gActive = true;
      takeHandedScreen();
      takeHandedKeys();
    } else {
      enterTerminal();
    }
    ::unsetenv(handover::ScreenVar);
    ::unsetenv(handover::KeysVar);
    gConsole = this;
    handover::setPendingKeysSource(&TerminalConsole::handOverKeys);
  }

  ~TerminalConsole() override {
    handover::setPendingKeysSource(nullptr);
    gConsole = nullptr;
    restoreTerminal();
    ::close(gWake[0]);
    ::close(gWake[1]);
    gWake[0] = gWake[1] = -1;
  }

  void flush() override {
    if (gRepaint || gResized) handleWake();
    if (!sizeFits()) waitForSize();
    std::string out = renderer_.update(screen().page(0), screen().row(), screen().col());
    if (!out.empty()) writeRaw(out.data(), out.size());
  }

 protected:
  std::string readKeyNow() override {
    if (!ready_.empty()) return pop();
    pump(0);
    return decoder_.next(nowUs());
  }

  std::string waitKeyBlocking() override {
    if (!ready_.empty()) return pop();
    for (;;) {
      std::string k = decoder_.next(nowUs());
      if (!k.empty()) return k;
      pump(decoder_.waitUs(nowUs()));
    }
  }

  void pauseBlocking(double seconds) override {
    if (!ready_.empty()) return;
    std::int64_t deadline = nowUs() + static_cast<std::int64_t>(seconds * 1e6 + 0.5);
    for (;;) {
      std::int64_t now = nowUs();
      std::string k = decoder_.next(now);
      if (!k.empty()) {
        ready_.push_back(k);  // the key stays waiting for the next read
        return;
      }
      if (now >= deadline) return;
      std::int64_t wait = deadline - now;
      std::int64_t esc = decoder_.waitUs(now);
      if (esc >= 0 && esc < wait) wait = esc;
      pump(wait);
    }
  }

 private:
  std::string pop() {
    std::string k = ready_.front();
    ready_.pop_front();
    return k;
  }

  // Waits up to timeoutUs (-1: for ever) for input or a signal; reads what
  // came. To the microsecond, as the wait for a lone Esc is a millisecond.
  void pump(std::int64_t timeoutUs) {
    struct pollfd fds[2] = {{gTty, POLLIN, 0}, {gWake[0], POLLIN, 0}};
    struct timespec timeout {
      static_cast<time_t>(timeoutUs / 1000000), static_cast<long>(timeoutUs % 1000000 * 1000)
    };
    int n = ::ppoll(fds, 2, timeoutUs < 0 ? nullptr : &timeout, nullptr);
    if (n < 0) return;  // interrupted: the caller looks again
    if (fds[1].revents & POLLIN) handleWake();
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char buf[4096];
      ssize_t got = ::read(gTty, buf, sizeof buf);
      if (got > 0) {
        decoder_.feed(std::string_view(buf, static_cast<std::size_t>(got)), nowUs());
      } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        // The terminal has gone away: end as a hang-up would.
        ::raise(SIGHUP);
      }
    }
  }

  void drainWake() {
    char buf[64];
    while (::read(gWake[0], buf, sizeof buf) > 0) {
    }
  }

  // A resize or a return from Ctrl-Z: paint everything again.
  void handleWake() {
    drainWake();
    if (!gResized && !gRepaint) return;
    gResized = 0;
    gRepaint = 0;
    renderer_.invalidate();
    flush();
  }

  bool sizeFits(int* rows = nullptr, int* cols = nullptr) const {
    struct winsize ws {};
    if (::ioctl(gTty, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0)
      return true;  // unknown: assume it fits
    if (rows) *rows = ws.ws_row;
    if (cols) *cols = ws.ws_col;
    return ws.ws_row >= Screen::Rows && ws.ws_col >= Screen::Cols;
  }

  // Too small: a plain request for a larger terminal until it is resized.
  // Keys typed meanwhile are dropped, as the user could not see what they did.
  void waitForSize() {
    int shownRows = -1, shownCols = -1;
    for (;;) {
      int rows = 0, cols = 0;
      if (sizeFits(&rows, &cols)) break;
      if (rows != shownRows || cols != shownCols) {
        std::string msg = "\x1b[0m\x1b[2J\x1b[H\x1b[?7h";
        msg += "This terminal is " + std::to_string(cols) + " by " + std::to_string(rows) + ".\r\n";
        msg += "Please make it at least\r\n80 columns wide and 25 rows high.";
        msg += "\x1b[?7l";
        writeRaw(msg.data(), msg.size());
        shownRows = rows;
        shownCols = cols;
      }
      struct pollfd fd = {gWake[0], POLLIN, 0};
      ::poll(&fd, 1, -1);
      drainWake();
      gResized = 0;
    }
    gResized = 0;
    gRepaint = 0;
    ::tcflush(gTty, TCIFLUSH);
    renderer_.invalidate();
  }

  void takeHandedScreen() {
    const char* v = std::getenv(handover::ScreenVar);
    handover::ScreenState s;
    if (!v || !handover::decodeScreen(v, s)) return;
    screen().page(0) = s.page;
    screen().moveCursor(s.row, s.col);
    renderer_.assume(s.page, s.row, s.col);
  }

  // "<hex of key texts>:<hex of undecoded bytes>".
  void takeHandedKeys() {
    const char* v = std::getenv(handover::KeysVar);
    if (!v) return;
    std::string text = v;
    auto colon = text.find(':');
    std::string keys, bytes;
    if (colon == std::string::npos || !handover::fromHex(text.substr(0, colon), keys) ||
        !handover::fromHex(text.substr(colon + 1), bytes))
      return;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == '\0' && i + 1 < keys.size()) {
        ready_.push_back(keys.substr(i, 2));
        ++i;
      } else if (keys[i] != '\0') {
        ready_.push_back(keys.substr(i, 1));
      }
    }
    decoder_.feed(bytes, nowUs());
  }

  static std::string handOverKeys() {
    if (!gConsole) return {};
    TerminalConsole& c = *gConsole;
    std::string keys;
    for (const std::string& k : c.ready_) keys += k;
    // Read whatever else the terminal already holds, so nothing typed is lost.
    c.pump(0);
    std::string bytes = c.decoder_.pendingBytes();
    if (keys.empty() && bytes.empty()) return {};
    return handover::toHex(keys) + ":" + handover::toHex(bytes);
  }

  KeyDecoder decoder_;
  Renderer renderer_;
  std::deque<std::string> ready_;
};

}  // namespace

std::unique_ptr<Console> openTerminal() { return std::make_unique<TerminalConsole>(); }

}  // namespace mw
