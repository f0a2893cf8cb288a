/*
 * Turns signals into flags and bytes in a pipe, so that a loop polling wakeFd() wakes for a resize
 * or a return from a stop. The woken loop empties the pipe with drainWake(), asks repaintDue() or
 * resized() what happened, and ends with clearRepaint(). Until openWake() has run, poke() writes
 * nothing, though the flags are still set.
 */
#include "platform/tty_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "base/error.h"
#include "platform/tty_mode.h"

namespace mw::tty {

namespace {

int gWake[2] = {-1, -1};  // signal handlers poke the wait loop here
volatile sig_atomic_t gRepaint = 0;
volatile sig_atomic_t gResized = 0;

void poke() {
  if (gWake[1] >= 0) {
    char b = 1;
    [[maybe_unused]] ssize_t n = ::write(gWake[1], &b, 1);
  }
}

// Terminating and fatal signals: restore, then die as the signal says.
void onDeadlySignal(int sig) {
  int saved = errno;
  restore();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
  errno = saved;
}

void onWinch(int) {
  int saved = errno;
  // The flag is set before the poke, so a loop woken by the byte already finds it.
  gResized = 1;
  poke();
  errno = saved;
}

// Ctrl-Z: give the shell its screen back while stopped, take it again after.
void onStop(int) {
  int saved = errno;
  bool wasActive = active();
  restore();
  ::signal(SIGTSTP, SIG_DFL);
  // SIGTSTP is blocked while its own handler runs; unless it is unblocked, the raise would stay
  // pending and the program would not stop at this point.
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
    enter();
    gRepaint = 1;
    poke();
  }
  errno = saved;
}

}  // namespace

void openWake() {
  // Non-blocking at both ends: a full pipe can not hang a handler in poke(), and the read loop of
  // drainWake() ends once the pipe is empty.
  if (::pipe2(gWake, O_CLOEXEC | O_NONBLOCK) != 0) raiseErrno(errno, "wake pipe");
}

void closeWake() {
  ::close(gWake[0]);
  ::close(gWake[1]);
  gWake[0] = gWake[1] = -1;
}

int wakeFd() { return gWake[0]; }

void drainWake() {
  char buf[64];
  while (::read(gWake[0], buf, sizeof buf) > 0) {
  }
}

void installSignals() {
  struct sigaction sa {};
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = onDeadlySignal;
  // SA_NODEFER leaves the signal unblocked in its handler, so the raise there ends the program at
  // once.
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

bool repaintDue() { return gRepaint || gResized; }
bool resized() { return gResized; }
void clearRepaint() {
  gResized = 0;
  gRepaint = 0;
}

void hangUp() { ::raise(SIGHUP); }

}  // namespace mw::tty
