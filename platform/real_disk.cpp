#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

#include "base/error.h"
#include "platform/disk.h"
#include "platform/disk_interface.h"
#include "platform/link_target.h"
#include "platform/temp_names.h"

// The real disk: files of the current folder through POSIX calls.
namespace mw {

namespace {

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closes now, reporting a failure (a delayed write error shows here).
  void close(const std::string& name) {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) raiseErrno(errno, "close " + name);
  }

 private:
  int fd_;
};

void writeAll(int fd, std::string_view bytes, off_t offset, const std::string& name) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      raiseErrno(errno, "write " + name);
    }
    if (n == 0) raise(err::DiskFull, "write " + name);
    done += static_cast<std::size_t>(n);
  }
}

void syncFd(int fd, const std::string& name) {
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) raiseErrno(errno, "sync " + name);
}

std::string folderOf(const std::string& name) {
  std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return name.substr(0, slash);
}

std::string baseOf(const std::string& name) {
  std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool folderExists(const std::string& name) {
  struct stat st {};
  return ::stat(folderOf(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes a rename or a new file in a folder last over a power cut.
void flushFolder(const std::string& name) {
  Fd dir(::open(folderOf(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return;  // nothing more can be done for the folder
  ::fsync(dir.get());
}

// A failed open: a missing folder is "path not found", a missing file "file not found".
[[noreturn]] void raiseOpen(int e, const std::string& name) {
  if (e == ENOENT && !folderExists(name)) raise(err::PathNotFound, "open " + name);
  raiseErrno(e, "open " + name);
}

void checkName(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) raise(err::BadFileName, "empty file name");
}

// The mode a new file gets: that of the file it replaces, or the usual one.
mode_t newFileMode(const std::string& name) {
  struct stat st {};
  if (::stat(name.c_str(), &st) == 0) return st.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A uniquely named empty file in the folder of `name`, for building its new
// content; the name carries this run's process id, so that a leftover of a
// run that is gone can be told from one still being written.
std::string makeTempFile(const std::string& name, Fd& fd) {
  std::string folder = folderOf(name);
  std::string path = (folder == "." ? std::string() : folder + "/") +
                     rewriteTempPrefix(baseOf(name), static_cast<long>(::getpid())) + "XXXXXX";
  int f = ::mkostemp(path.data(), O_CLOEXEC);
  if (f < 0) raiseErrno(errno, "temporary file for " + name);
  fd.reset(f);
  return path;
}

class RealFile : public RandomAccessFile {
 public:
  RealFile(const std::string& name) : name_(name) {
    checkName(name);
    fd_.reset(::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (fd_.get() < 0) raiseOpen(errno, name);
  }
  std::uint64_t size() override {
    struct stat st {};
    if (::fstat(fd_.get(), &st) != 0) raiseErrno(errno, "size of " + name_);
    return static_cast<std::uint64_t>(st.st_size);
  }
  std::size_t readAt(std::uint64_t offset, char* buffer, std::size_t n) override {
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) - n)
      raise(err::BadRecordNumber, "offset " + std::to_string(offset) + " of " + name_);
    std::size_t done = 0;
    while (done < n) {
      ssize_t got = ::pread(fd_.get(), buffer + done, n - done, static_cast<off_t>(offset + done));
      if (got < 0) {
        if (errno == EINTR) continue;
        raiseErrno(errno, "read " + name_);
      }
      if (got == 0) break;
      done += static_cast<std::size_t>(got);
    }
    return done;
  }
  void writeAt(std::uint64_t offset, std::string_view bytes) override {
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) - bytes.size())
      raise(err::BadRecordNumber, "offset " + std::to_string(offset) + " of " + name_);
    writeAll(fd_.get(), bytes, static_cast<off_t>(offset), name_);
  }
  void truncate(std::uint64_t n) override {
    if (::ftruncate(fd_.get(), static_cast<off_t>(n)) != 0) { /* the error already raised says enough */
    }
  }
  void sync() override { syncFd(fd_.get(), name_); }

 private:
  std::string name_;
  Fd fd_;
};

class RealDisk : public DiskInterface {
 public:
  std::unique_ptr<RandomAccessFile> openRandom(const std::string& name) override {
    return std::make_unique<RealFile>(name);
  }
  bool exists(const std::string& name) override;
  std::uint64_t size(const std::string& name) override;
  std::string readAll(const std::string& name) override;
  bool holds(const std::string& name, std::string_view content) override;
  void writeAtomic(const std::string& name, std::string_view content) override { write(name, content, true); }
  void writeScratch(const std::string& name, std::string_view content) override {
    if (name.empty() || name.find('/') != std::string::npos) raise(err::BadFileName, "scratch file " + name);
    write(name, content, false);
  }
  void remove(const std::string& name) override;
  void rename(const std::string& from, const std::string& to) override;
  void replace(const std::string& from, const std::string& to) override;
  void copy(const std::string& from, const std::string& to) override;
  std::uint64_t freeSpace(const std::string& path) override;
  std::string stage(const std::string& name, std::string_view content, bool flush) override;
  void flushFile(const std::string& name) override;
  void moveOver(const std::string& from, const std::string& to) override;
  void syncFolder(const std::string& name) override { flushFolder(name); }
  std::vector<std::string> list(const std::string& folder) override { return listing(folder, false); }
  std::vector<std::string> listFiles(const std::string& folder) override { return listing(folder, true); }
  void removeAll(const std::string& path) override {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  bool isLink(const std::string& name) override {
    struct stat st {};
    return !name.empty() && ::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  }
  std::string target(const std::string& name) override { return linkTarget(name); }
  FileStamp stamp(const std::string& name) override { return fileStamp(name); }
  std::uint64_t matchingSize(const std::string& pattern) override { return MatchingFilesSize(pattern); }

 private:
  std::vector<std::string> listing(const std::string& folder, bool filesOnly);
  // The new file of `given` beside its target (set in `target`), flushed
  // when asked; its name is returned.
  std::string stageBeside(const std::string& given, std::string_view content, bool flush, std::string& target);
  // A complete new file beside `name`'s target, flushed when asked, renamed over it.
  void write(const std::string& name, std::string_view content, bool flush);
};

}  // namespace

bool RealDisk::exists(const std::string& name) {
  struct stat st {};
  return !name.empty() && ::stat(name.c_str(), &st) == 0;
}

std::uint64_t RealDisk::size(const std::string& name) {
  struct stat st {};
  if (name.empty() || ::stat(name.c_str(), &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

std::string RealDisk::readAll(const std::string& name) {
  checkName(name);
  Fd fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) raiseOpen(errno, name);
  // Straight into a string of the file's size, not grown read by read: a
  // meal file of 4 MB is read whole on a key.
  struct stat st {};
  std::string content(::fstat(fd.get(), &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0, '\0');
  std::size_t got = 0;
  char buf[65536];
  for (;;) {
    const bool sized = got < content.size();
    ssize_t n =
        sized ? ::read(fd.get(), content.data() + got, content.size() - got) : ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      raiseErrno(errno, "read " + name);
    }
    if (n == 0) break;
    if (!sized) content.append(buf, static_cast<std::size_t>(n));  // it grew since
    got += static_cast<std::size_t>(n);
  }
  content.resize(got);
  return content;
}

bool RealDisk::holds(const std::string& name, std::string_view content) {
  checkName(name);
  Fd fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return false;
    raiseOpen(errno, name);
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) raiseErrno(errno, "size of " + name);
  if (static_cast<std::uint64_t>(st.st_size) != content.size()) return false;
  // A piece stays in the cache while it is compared, and nothing of the
  // size of the file is allocated, filled and freed.
  char buf[65536];
  std::size_t got = 0;
  for (;;) {
    ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      raiseErrno(errno, "read " + name);
    }
    if (n == 0) return got == content.size();
    const auto k = static_cast<std::size_t>(n);
    if (got + k > content.size() || std::memcmp(buf, content.data() + got, k) != 0) return false;
    got += k;
  }
}

std::string RealDisk::stage(const std::string& given, std::string_view content, bool flush) {
  std::string target;
  return stageBeside(given, content, flush, target);
}

void RealDisk::flushFile(const std::string& name) {
  checkName(name);
  Fd fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) raiseOpen(errno, name);
  syncFd(fd.get(), name);
}

std::string RealDisk::stageBeside(const std::string& given, std::string_view content, bool flush,
                                  std::string& name) {
  checkName(given);
  // A link stays a link: its target gets the new file, made beside it.
  name = linkTarget(given);
  if (!folderExists(name)) raise(err::PathNotFound, "folder of " + name);
  mode_t mode = newFileMode(name);
  Fd fd;
  std::string temp = makeTempFile(name, fd);
  try {
    if (::fchmod(fd.get(), mode) != 0) raiseErrno(errno, "mode of " + temp);
    writeAll(fd.get(), content, 0, temp);
    if (flush)
      syncFd(fd.get(), temp);
    else  // the disk starts on it now; flushFile waits for the end
      ::sync_file_range(fd.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
    fd.close(temp);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  return temp;
}

void RealDisk::write(const std::string& given, std::string_view content, bool flush) {
  std::string name;
  const std::string temp = stageBeside(given, content, flush, name);
  if (::rename(temp.c_str(), name.c_str()) != 0) {
    const int e = errno;
    ::unlink(temp.c_str());
    raiseErrno(e, "rename " + temp + " to " + name);
  }
  if (flush) flushFolder(name);
}

void RealDisk::moveOver(const std::string& from, const std::string& to) {
  checkName(from);
  checkName(to);
  if (::rename(from.c_str(), to.c_str()) != 0) raiseErrno(errno, "rename " + from + " over " + to);
}

std::vector<std::string> RealDisk::listing(const std::string& folder, bool filesOnly) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder.empty() ? "." : folder, ec)) {
    std::error_code kind;
    if (!filesOnly || e.is_regular_file(kind)) names.push_back(e.path().filename().string());
  }
  if (ec) raise(err::PathAccess, "listing the folder " + folder);
  return names;
}

void RealDisk::remove(const std::string& name) {
  checkName(name);
  if (::unlink(name.c_str()) != 0) raiseErrno(errno, "delete " + name);
}

void RealDisk::rename(const std::string& from, const std::string& to) {
  checkName(from);
  checkName(to);
  struct stat st {};
  if (::lstat(from.c_str(), &st) != 0) {
    if (errno == ENOENT) raise(folderExists(from) ? err::FileNotFound : err::PathNotFound, "rename " + from);
    raiseErrno(errno, "rename " + from);
  }
  if (!folderExists(to)) raise(err::PathNotFound, "rename to " + to);
  if (::lstat(to.c_str(), &st) == 0) raise(err::FileExists, "rename to " + to);
  // The kernel refuses to replace a file that appears after the check; a
  // file system that cannot promise that gets the plain rename.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno != EINVAL && errno != ENOSYS) raiseErrno(errno, "rename " + from + " to " + to);
    if (::rename(from.c_str(), to.c_str()) != 0) raiseErrno(errno, "rename " + from + " to " + to);
  }
  flushFolder(to);
  if (folderOf(from) != folderOf(to)) flushFolder(from);
}

void RealDisk::replace(const std::string& from, const std::string& given) {
  checkName(from);
  checkName(given);
  const std::string to = linkTarget(given);
  if (to != given) {
    // The finished file lies beside the link; its content goes to the
    // target by the same safe rewrite, made beside the target.
    writeAtomic(to, readAll(from));
    remove(from);
    return;
  }
  {
    Fd fd(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) raiseOpen(errno, from);
    syncFd(fd.get(), from);
  }
  if (::rename(from.c_str(), to.c_str()) != 0) raiseErrno(errno, "replace " + to + " by " + from);
  flushFolder(to);
  if (folderOf(from) != folderOf(to)) flushFolder(from);
}

void RealDisk::copy(const std::string& from, const std::string& given) {
  checkName(from);
  checkName(given);
  const std::string to = linkTarget(given);
  Fd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) raiseOpen(errno, from);
  if (!folderExists(to)) raise(err::PathNotFound, "copy to " + to);
  mode_t mode = newFileMode(to);
  // The copy is built beside the target and renamed over it only when whole,
  // so a reader of `to` never sees a part of it.
  Fd out;
  std::string temp = makeTempFile(to, out);
  try {
    if (::fchmod(out.get(), mode) != 0) raiseErrno(errno, "mode of " + temp);
    char buf[65536];
    off_t offset = 0;
    for (;;) {
      ssize_t n = ::read(in.get(), buf, sizeof buf);
      if (n < 0) {
        if (errno == EINTR) continue;
        raiseErrno(errno, "read " + from);
      }
      if (n == 0) break;
      writeAll(out.get(), std::string_view(buf, static_cast<std::size_t>(n)), offset, temp);
      offset += n;
    }
    syncFd(out.get(), temp);
    out.close(temp);
    if (::rename(temp.c_str(), to.c_str()) != 0) raiseErrno(errno, "copy to " + to);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  flushFolder(to);
}

std::uint64_t RealDisk::freeSpace(const std::string& path) {
  struct statvfs vfs {};
  if (::statvfs(path.empty() ? "." : path.c_str(), &vfs) != 0) raiseErrno(errno, "free space of " + path);
  return static_cast<std::uint64_t>(vfs.f_bavail) * static_cast<std::uint64_t>(vfs.f_frsize);
}

DiskInterface* current = nullptr;

DiskInterface& disk() {
  static RealDisk real;
  return current ? *current : real;
}

UseDisk::UseDisk(DiskInterface& replacement) : previous_(current) { current = &replacement; }
UseDisk::~UseDisk() { current = previous_; }

}  // namespace mw
