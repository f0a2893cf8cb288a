#include "store/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <memory>
#include <new>

#include "base/error.h"
#include "base/numbers.h"

namespace mw {

namespace {

constexpr long MaxArrayBytes = 65536;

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
void syncFolder(const std::string& name) {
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

// A uniquely named empty file in the folder of `name`, for building its new content.
std::string makeTempFile(const std::string& name, Fd& fd) {
  std::string folder = folderOf(name);
  std::string path = (folder == "." ? std::string() : folder + "/") + "." + baseOf(name) + ".new-XXXXXX";
  int f = ::mkostemp(path.data(), O_CLOEXEC);
  if (f < 0) raiseErrno(errno, "temporary file for " + name);
  fd.reset(f);
  return path;
}

}  // namespace

// ---- Record files ----

RecordFile::RecordFile(const std::string& name, int recordLength) : name_(name), length_(recordLength) {
  checkName(name);
  if (recordLength < 1) raise(err::IllegalCall, "record length below 1");
  fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) raiseOpen(errno, name);
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::uint64_t RecordFile::sizeBytes() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) raiseErrno(errno, "size of " + name_);
  knownSize_ = static_cast<std::uint64_t>(st.st_size);
  return knownSize_;
}

long RecordFile::count() const { return static_cast<long>(sizeBytes() / static_cast<std::uint64_t>(length_)); }

std::string RecordFile::read(long n) const {
  if (n > count()) raise(err::InputPastEnd, "record " + std::to_string(n) + " of " + name_);
  std::string bytes;
  readInto(n, bytes);
  return bytes;
}

void RecordFile::readInto(long n, std::string& bytes) const {
  if (n < 1 || n - 1 > std::numeric_limits<off_t>::max() / length_ - 1)
    raise(err::BadRecordNumber, "record " + std::to_string(n) + " of " + name_);
  bytes.resize(static_cast<std::size_t>(length_));
  off_t offset = static_cast<off_t>(n - 1) * length_;
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t got = ::pread(fd_, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      raiseErrno(errno, "read " + name_);
    }
    // Past the end, or a trailing part of a record only.
    if (got == 0) raise(err::InputPastEnd, "record " + std::to_string(n) + " of " + name_);
    done += static_cast<std::size_t>(got);
  }
}

void RecordFile::write(long n, std::string_view bytes) {
  if (n < 1 || n - 1 > std::numeric_limits<off_t>::max() / length_ - 1)
    raise(err::BadRecordNumber, "record " + std::to_string(n) + " of " + name_);
  const auto length = static_cast<std::size_t>(length_);
  std::string padded;
  std::string_view record = bytes;
  if (bytes.size() != length) {
    padded.assign(bytes.substr(0, std::min(bytes.size(), length)));
    padded.resize(length, ' ');
    record = padded;
  }
  off_t offset = static_cast<off_t>(n - 1) * length_;
  const std::uint64_t end = static_cast<std::uint64_t>(offset) + length;
  if (end <= knownSize_) {  // in place: the file's size does not change
    writeAll(fd_, record, offset, name_);
    return;
  }
  std::uint64_t before = sizeBytes();
  try {
    writeAll(fd_, record, offset, name_);
  } catch (const Error&) {
    // A record that could not be written whole does not stay half appended.
    if (end > before) {
      if (::ftruncate(fd_, static_cast<off_t>(before)) != 0) { /* the error already raised says enough */
      }
    }
    throw;
  }
  knownSize_ = std::max(before, end);
}

void RecordFile::sync() { syncFd(fd_, name_); }

// ---- Text files of items ----

void writeItemFile(const std::string& name, const std::vector<std::vector<Item>>& lines) {
  writeFileAtomic(name, itemFileText(lines));
}

std::string itemFileText(const std::vector<std::vector<Item>>& lines) {
  std::string content;
  for (const auto& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (i > 0) content += ',';
      const Item& item = line[i];
      if (item.isText) {
        content += '"' + item.text + '"';
      } else {
        std::string t = numberText(item.number);
        if (!t.empty() && t[0] == ' ') t.erase(0, 1);
        content += t;
      }
    }
    content += "\r\n";
  }
  return content;
}

ItemReader::ItemReader(const std::string& name) : data_(readWholeFile(name)) {}

ItemReader ItemReader::fromText(std::string content) {
  ItemReader r;
  r.data_ = std::move(content);
  return r;
}

namespace {
bool isItemBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
// Code 26 marks the end of a text file written on the old systems.
bool isSkippable(char c) { return isItemBlank(c) || isLineEnd(c) || c == 26; }
}  // namespace

bool ItemReader::atEnd() const {
  for (std::size_t i = pos_; i < data_.size(); ++i)
    if (!isSkippable(data_[i])) return false;
  return true;
}

std::string ItemReader::readRaw(bool& quoted) {
  // Blanks and the line ends left by earlier lines come before an item.
  while (pos_ < data_.size() && isSkippable(data_[pos_])) ++pos_;
  if (pos_ >= data_.size()) raise(err::InputPastEnd, "no item left");
  std::string item;
  quoted = data_[pos_] == '"';
  if (quoted) {
    ++pos_;
    while (pos_ < data_.size() && data_[pos_] != '"' && !isLineEnd(data_[pos_])) item += data_[pos_++];
    if (pos_ < data_.size() && data_[pos_] == '"') ++pos_;
    // Anything between the closing quote and the next comma or line end is not part of the item.
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) ++pos_;
  } else {
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) item += data_[pos_++];
    while (!item.empty() && isItemBlank(item.back())) item.pop_back();
  }
  // The separator: one comma, or the line end.
  if (pos_ < data_.size()) {
    if (data_[pos_] == ',') {
      ++pos_;
    } else if (data_[pos_] == '\r') {
      ++pos_;
      if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    } else if (data_[pos_] == '\n') {
      ++pos_;
    }
  }
  return item;
}

std::string ItemReader::text() {
  bool quoted = false;
  return readRaw(quoted);
}

double ItemReader::number() {
  bool quoted = false;
  return textToNumber(readRaw(quoted));
}

// ---- Whole files ----

bool fileExists(const std::string& name) {
  struct stat st {};
  return !name.empty() && ::stat(name.c_str(), &st) == 0;
}

std::uint64_t fileSize(const std::string& name) {
  struct stat st {};
  if (name.empty() || ::stat(name.c_str(), &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

std::string readWholeFile(const std::string& name) {
  checkName(name);
  Fd fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) raiseOpen(errno, name);
  std::string content;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      raiseErrno(errno, "read " + name);
    }
    if (n == 0) break;
    content.append(buf, static_cast<std::size_t>(n));
  }
  return content;
}

void writeFileAtomic(const std::string& name, std::string_view content) {
  checkName(name);
  if (!folderExists(name)) raise(err::PathNotFound, "folder of " + name);
  mode_t mode = newFileMode(name);
  Fd fd;
  std::string temp = makeTempFile(name, fd);
  try {
    if (::fchmod(fd.get(), mode) != 0) raiseErrno(errno, "mode of " + temp);
    writeAll(fd.get(), content, 0, temp);
    syncFd(fd.get(), temp);
    fd.close(temp);
    if (::rename(temp.c_str(), name.c_str()) != 0) raiseErrno(errno, "rename " + temp + " to " + name);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  syncFolder(name);
}

void deleteFile(const std::string& name) {
  checkName(name);
  if (::unlink(name.c_str()) != 0) raiseErrno(errno, "delete " + name);
}

void renameFile(const std::string& from, const std::string& to) {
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
  syncFolder(to);
  if (folderOf(from) != folderOf(to)) syncFolder(from);
}

void replaceFile(const std::string& from, const std::string& to) {
  checkName(from);
  checkName(to);
  {
    Fd fd(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) raiseOpen(errno, from);
    syncFd(fd.get(), from);
  }
  if (::rename(from.c_str(), to.c_str()) != 0) raiseErrno(errno, "replace " + to + " by " + from);
  syncFolder(to);
  if (folderOf(from) != folderOf(to)) syncFolder(from);
}

void copyFile(const std::string& from, const std::string& to) {
  checkName(from);
  checkName(to);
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
  syncFolder(to);
}

std::uint64_t freeSpace(const std::string& path) {
  struct statvfs vfs {};
  if (::statvfs(path.empty() ? "." : path.c_str(), &vfs) != 0) raiseErrno(errno, "free space of " + path);
  return static_cast<std::uint64_t>(vfs.f_bavail) * static_cast<std::uint64_t>(vfs.f_frsize);
}

bool isSafeFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == '"' || u < 32 || u == 127) return false;
  }
  return true;
}

void checkArray(long lower, long upper, long elementSize) {
  if (elementSize < 1) raise(err::IllegalCall, "array element size below 1");
  if (upper < lower) raise(err::IndexOutOfRange, "array upper index below lower");
  if (elementSize > MaxArrayBytes) raise(err::IndexOutOfRange, "array over 65,536 bytes");
  // Counted in unsigned so that far-apart bounds cannot overflow.
  unsigned long count = static_cast<unsigned long>(upper) - static_cast<unsigned long>(lower) + 1UL;
  if (count > static_cast<unsigned long>(MaxArrayBytes) ||
      count * static_cast<unsigned long>(elementSize) > static_cast<unsigned long>(MaxArrayBytes))
    raise(err::IndexOutOfRange, "array over 65,536 bytes");
  std::unique_ptr<char[]> probe(new (std::nothrow) char[count * static_cast<unsigned long>(elementSize)]);
  if (!probe) raise(err::OutOfMemory, "array does not fit the free memory");
}

}  // namespace mw
