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
LockCall gLockCall = nullptr;

int lockNow(int fd) { return gLockCall ? gLockCall(fd) : ::flock(fd, LOCK_EX | LOCK_NB); }

// Why the lock file could not be opened for reading and writing.
std::string openFailure(int e) {
  switch (e) {
    case EISDIR:
      return "is a directory";
    case ELOOP:
      return "is a symbolic link";
    case EACCES:
    case EPERM:
      return "cannot be written (permission denied)";
    case EROFS:
      return "is on a read-only file system";
    case ENOSPC:
    case EDQUOT:
      return "cannot be made: the disk is full";
    default:
      return "cannot be opened (system error " + std::to_string(e) + ")";
  }
}

// Why a lock file that opened cannot be locked.
std::string lockFailure(int e) {
  switch (e) {
    case ENOLCK:
    case EOPNOTSUPP:
    case EINVAL:
      return "cannot be locked: the file system has no locks";
    default:
      return "cannot be locked (system error " + std::to_string(e) + ")";
  }
}

bool sameFile(int fd, const std::string& name) {
  struct stat a {
  }, b{};
  return ::fstat(fd, &a) == 0 && ::lstat(name.c_str(), &b) == 0 && S_ISREG(b.st_mode) && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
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
  if (lockNow(f) != 0) return -1;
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

FolderHold held(bool handedOver) {
  FolderHold h;
  h.held = true;
  h.handedOver = handedOver;
  return h;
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
    return held(true);
  }
  struct stat before {};
  const bool existed = ::lstat(FolderLockFile.c_str(), &before) == 0;
  // Never through a link (a link elsewhere would get that file emptied),
  // and not waiting on a fifo: only a regular file of this folder will do.
  const int fd = ::open(FolderLockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) {
    FolderHold refused;
    refused.failure = openFailure(errno);
    return refused;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    FolderHold refused;
    refused.failure = "is not a regular file";
    return refused;
  }
  if (st.st_nlink != 1) {  // another name of it elsewhere would get the id written into it
    ::close(fd);
    FolderHold refused;
    refused.failure = "has another name (a hard link)";
    return refused;
  }
  if (lockNow(fd) != 0) {
    const int e = errno;
    if (e == EWOULDBLOCK) {
      const long holder = readHolder(fd);
      ::close(fd);
      FolderHold taken;
      taken.holder = holder;
      return taken;
    }
    ::close(fd);
    if (!existed) ::unlink(FolderLockFile.c_str());  // made just now, for a lock not had
    FolderHold refused;
    refused.failure = lockFailure(e);
    return refused;
  }
  const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The id is only for the message of a refused suite.
  }
  hand(fd);
  return held(false);
}

void useLockCall(LockCall call) { gLockCall = call; }

void releaseDataFolder() {
  if (gHeld >= 0) ::close(gHeld);
  gHeld = -1;
  ::unsetenv(LockVar);
}

void keepDataFolderAcrossExec(bool keep) {
  if (gHeld >= 0) ::fcntl(gHeld, F_SETFD, keep ? 0 : FD_CLOEXEC);
}

}  // namespace mw
