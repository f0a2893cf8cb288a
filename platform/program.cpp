// Program start: exec of a companion program from the folder of this one,
// with the screen handed over in the environment.
#include "platform/program.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/error.h"
#include "platform/folder_lock.h"
#include "platform/handover.h"

extern char** environ;

namespace mw {

namespace {

int startError(int e) {
  switch (e) {
    case ENOENT:
    case ENOTDIR: return err::FileNotFound;
    case EMFILE:
    case ENFILE: return err::TooManyFiles;
    case ENAMETOOLONG: return err::BadFileName;
    case ENOMEM:
    case E2BIG: return err::OutOfMemory;
    default: return err::PathAccess;  // EACCES, EPERM, ENOEXEC, ETXTBSY, ELOOP ...
  }
}

bool isGoodName(const std::string& name) {
  // With slashes refused below as well, the name can only stand for an entry directly in the
  // program folder.
  if (name.empty() || name.size() > NAME_MAX || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

// Every file this program has open closes when the new one starts
// (standard input, output and error stay).
void closeOnExec() {
  DIR* dir = ::opendir("/proc/self/fd");
  if (!dir) {
    // Without /proc the open descriptors cannot be listed, so each number up to 1023 is tried;
    // F_GETFD fails for those not open.
    for (int fd = 3; fd < 1024; ++fd) {
      int flags = ::fcntl(fd, F_GETFD);
      if (flags >= 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
    return;
  }
  int own = ::dirfd(dir);
  while (struct dirent* e = ::readdir(dir)) {
    if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
    int fd = std::atoi(e->d_name);
    if (fd <= 2 || fd == own) continue;
    int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
  }
  ::closedir(dir);
}

bool hasName(const char* entry, const char* name) {
  std::size_t n = std::strlen(name);
  // The equals sign must follow at once, or a longer variable name with the same beginning would
  // match too.
  return std::strncmp(entry, name, n) == 0 && entry[n] == '=';
}

}  // namespace

long processId() { return static_cast<long>(::getpid()); }

std::string programFolder() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) raiseErrno(errno, "own program file", err::PathNotFound);
  std::string path(buf, static_cast<std::size_t>(n));
  auto slash = path.rfind('/');
  if (slash == std::string::npos) raise(err::PathNotFound, "own program folder");
  // A program directly in the root folder has its only slash at 0, where the substring would be
  // empty.
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string dataFilePath(const std::string& name) {
  const std::string folder = programFolder();
  const std::string beside = folder + "/" + name;
  if (::access(beside.c_str(), F_OK) == 0) return beside;
  // From /opt/lib/mealwise this leads to /opt/share/mealwise.
  const std::string installed = folder + "/../../share/mealwise/" + name;
  return ::access(installed.c_str(), F_OK) == 0 ? installed : beside;
}

void startProgram(Console& console, const std::string& name) {
  if (!isGoodName(name)) raise(err::BadFileName, "program name");
  std::string path = programFolder() + "/" + name;

  // Opened first, so a missing, unreadable or unopenable program is reported
  // here and nothing else happens.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) raise(startError(errno), "start " + name);
  struct stat st {};
  // A folder can be opened for reading and usually passes the X_OK test too, so the file type is
  // checked separately.
  bool runnable = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  if (!runnable || ::access(path.c_str(), X_OK) != 0) raise(err::PathAccess, "start " + name);

  // A successful exec discards this process's memory, so output still held back has to go out
  // first.
  console.flush();
  const Screen& s = console.screen();
  std::string screenVar = std::string(handover::ScreenVar) + "=" + handover::encodeScreen(s.page(0), s.row(), s.col());
  std::string keys = handover::pendingKeys();
  std::string keysVar = std::string(handover::KeysVar) + "=" + keys;

  std::vector<char*> env;
  for (char** e = environ; *e; ++e)
    if (!hasName(*e, handover::ScreenVar) && !hasName(*e, handover::KeysVar)) env.push_back(*e);
  // The list holds pointers into screenVar and keysVar, so both strings must stay unchanged until
  // execve.
  env.push_back(screenVar.data());
  if (!keys.empty()) env.push_back(keysVar.data());
  env.push_back(nullptr);

  std::string arg0 = name;
  char* argv[] = {arg0.data(), nullptr};
  closeOnExec();
  // closeOnExec marks every descriptor above 2, so running it after this call would undo any mark
  // cleared here.
  keepDataFolderAcrossExec(true);
  ::execve(path.c_str(), argv, env.data());
  // Reached only when execve failed. The error number is saved first because the next call may
  // change errno, and the setting is taken back because this program goes on running.
  const int e = errno;
  keepDataFolderAcrossExec(false);
  raise(startError(e), "start " + name);
}

}  // namespace mw
