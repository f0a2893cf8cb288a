#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace mw {

namespace {

// The descriptor number of the hold, for the programs started after this one.
constexpr const char* LockVar = "MW_FOLDER_LOCK";

int gHeld = -1;

bool sameFile(int fd, const std::string& name) {
  struct stat a {
  }, b{};
  return ::fstat(fd, &a) == 0 && ::stat(name.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The descriptor handed over by the program that started this one, when it
// is the lock of this very folder.
int inheritedLock() {
  const char* v = std::getenv(LockVar);
  if (!v || !*v) return -1;
  char* end = nullptr;
  const long fd = std::strtol(v, &end, 10);
  if (*end != '\0' || fd < 3 || fd > 65535) return -1;
  const int f = static_cast<int>(fd);
  if (::fcntl(f, F_GETFD) < 0 || !sameFile(f, FolderLockFile)) return -1;
  // The same open file as the holder's: flock grants it again at once.
  if (::flock(f, LOCK_EX | LOCK_NB) != 0) return -1;
  return f;
}

long readHolder(int fd) {
  // The holder writes its id right after it takes the lock: a moment's wait
  // covers a suite that is just starting.
  for (int attempt = 0; attempt < 20; ++attempt) {
    char buf[32] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    if (n > 0) {
      const long pid = std::strtol(buf, nullptr, 10);
      if (pid > 0) return pid;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return 0;
}

void hand(int fd) {
  gHeld = fd;
  ::setenv(LockVar, std::to_string(fd).c_str(), 1);
}

}  // namespace

FolderHold holdDataFolder() {
  if (const int fd = inheritedLock(); fd >= 0) {
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    hand(fd);
    return {true, 0, true};
  }
  const int fd = ::open(FolderLockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A folder where no lock file can be made (read-only) cannot be written
  // by a second suite either.
  if (fd < 0) return {true, 0};
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    if (e != EWOULDBLOCK) {  // a file system without locks: nothing to go by
      ::close(fd);
      return {true, 0};
    }
    const long holder = readHolder(fd);
    ::close(fd);
    return {false, holder};
  }
  const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The id is only for the message of a refused suite.
  }
  hand(fd);
  return {true, 0};
}

void releaseDataFolder() {
  if (gHeld >= 0) ::close(gHeld);
  gHeld = -1;
  ::unsetenv(LockVar);
}

void keepDataFolderAcrossExec(bool keep) {
  if (gHeld >= 0) ::fcntl(gHeld, F_SETFD, keep ? 0 : FD_CLOEXEC);
}

}  // namespace mw
