// The printer: the gathered job goes to the system's print spooler through
// the standard lp command, on its standard input, as one job.
#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "base/error.h"
#include "platform/handover.h"
#include "terminal/cp437.h"

extern char** environ;

namespace mw {

namespace {

// What the spooler gets: lines end in a line feed as text files do here, and
// the characters above 127 become their UTF-8 glyphs, so box lines and
// accented letters print as they look on the screen. Form feed (12) stays.
std::string spoolerText(const std::string& job) {
  std::string out;
  out.reserve(job.size());
  for (std::size_t i = 0; i < job.size(); ++i) {
    auto c = static_cast<unsigned char>(job[i]);
    if (c == '\r' && i + 1 < job.size() && job[i + 1] == '\n') continue;
    if (c >= 0x80) {
      out += cp437::glyph(c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool isHandover(const char* entry) {
  for (const char* name : {handover::ScreenVar, handover::TerminalVar, handover::KeysVar}) {
    std::size_t n = std::strlen(name);
    if (std::strncmp(entry, name, n) == 0 && entry[n] == '=') return true;
  }
  return false;
}

// Runs lp with `text` on its standard input; false when it cannot be started,
// does not take the whole job, or ends with a failure.
bool spool(const std::string& text) {
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // The child starts with default signal handling, whatever this program set.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<char*> env;
  for (char** e = environ; *e; ++e)
    if (!isHandover(*e)) env.push_back(*e);
  env.push_back(nullptr);
  // A title of its own: without one the spooler names the job "(stdin)".
  char arg0[] = "lp", arg1[] = "-t", arg2[] = "Mealwise information pages";
  char* argv[] = {arg0, arg1, arg2, nullptr};

  pid_t pid = -1;
  int rc = ::posix_spawnp(&pid, "lp", &actions, &attr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  ::close(pipeFds[0]);
  if (rc != 0) {
    ::close(pipeFds[1]);
    return false;
  }

  // A spooler that stops reading must not kill this program by SIGPIPE.
  struct sigaction ignore {
  }, old{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, &old);
  bool wrote = true;
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(pipeFds[1], p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      wrote = false;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  ::close(pipeFds[1]);
  ::sigaction(SIGPIPE, &old, nullptr);

  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return wrote && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void Printer::print(std::string_view text) {
  for (char c : text) {
    job_ += c;
    if (c == '\r' || c == '\n') {
      column_ = 1;
    } else if (c != '\f') {
      ++column_;
    }
  }
}

void Printer::printLine(std::string_view text) {
  print(text);
  print("\r\n");
}

void Printer::tab(int column) {
  if (column < 1) raise(err::IllegalCall, "printer tab column");
  if (column_ > column) print("\r\n");
  while (column_ < column) print(" ");
}

void Printer::finish() {
  if (job_.empty()) return;
  if (!spool(spoolerText(job_))) raise(err::DeviceFault, "print spooler");
  job_.clear();
  column_ = 1;
}

}  // namespace mw
