/*
 * Keeps a whole disk in one sorted map from full path to content, so folders exist only as
 * prefixes of names. Writes that add bytes go through spend, and the three ways to move a file go
 * through renaming; both raise before the map is touched, so a refused call leaves the files as
 * they were. Open files hold no content of their own but work on the map by name. Staging and
 * moving over are two separate steps, which lets a test stop a rewrite between them.
 */
#include "platform/memory_disk.h"

#include <fnmatch.h>

#include <functional>

#include "base/error.h"
#include "platform/program.h"
#include "platform/temp_names.h"

namespace mw {

namespace {

void checkName(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) raise(err::BadFileName, "empty file name");
}

class MemoryFile : public RandomAccessFile {
 public:
  MemoryFile(MemoryDisk& disk, std::string name) : disk_(disk), name_(std::move(name)) {}
  // Looked up on each call, so an open file follows its name, not its content: once the name is
  // removed or renamed, the next call makes a new empty entry.
  std::string& bytes() { return disk_.files[name_]; }
  std::uint64_t size() override { return bytes().size(); }
  std::size_t readAt(std::uint64_t offset, char* buffer, std::size_t n) override {
    const std::string& b = bytes();
    // Besides reporting the end of the file, this keeps the subtraction below from wrapping
    // around.
    if (offset >= b.size()) return 0;
    std::size_t got = std::min<std::size_t>(n, b.size() - static_cast<std::size_t>(offset));
    b.copy(buffer, got, static_cast<std::size_t>(offset));
    return got;
  }
  void writeAt(std::uint64_t offset, std::string_view data) override {
    std::string& b = bytes();
    const std::uint64_t end = offset + data.size();
    // Only growth is charged, any gap included. Five bytes at offset 8 of a 10-byte file end at 13
    // and cost 3; at offset 20 they cost 15, and bytes 10 to 19 become zeros.
    if (end > b.size()) disk_.spend(end - b.size(), name_);
    if (end > b.size()) b.resize(static_cast<std::size_t>(end), '\0');
    b.replace(static_cast<std::size_t>(offset), data.size(), data);
  }
  void truncate(std::uint64_t n) override {
    // Shrinks only, and the bytes cut off do not return to the budget.
    if (n < bytes().size()) bytes().resize(static_cast<std::size_t>(n));
  }
  void sync() override {}

 private:
  MemoryDisk& disk_;
  std::string name_;
};

}  // namespace

void MemoryDisk::spend(std::uint64_t n, const std::string& name) {
  if (n > freeBytes) raise(err::DiskFull, "write " + name);
  freeBytes -= n;
}

std::unique_ptr<RandomAccessFile> MemoryDisk::openRandom(const std::string& name) {
  checkName(name);
  // Existing content stays; a missing file is made empty, as the real disk does with O_CREAT.
  files.try_emplace(name);
  return std::make_unique<MemoryFile>(*this, name);
}

bool MemoryDisk::exists(const std::string& name) { return files.count(name) > 0; }

std::uint64_t MemoryDisk::size(const std::string& name) {
  auto it = files.find(name);
  return it == files.end() ? 0 : it->second.size();
}

std::string MemoryDisk::readAll(const std::string& name) {
  checkName(name);
  auto it = files.find(name);
  if (it == files.end()) raise(err::FileNotFound, "open " + name);
  return it->second;
}

bool MemoryDisk::holds(const std::string& name, std::string_view content) {
  checkName(name);
  auto it = files.find(name);
  return it != files.end() && it->second == content;
}

void MemoryDisk::writeAtomic(const std::string& name, std::string_view content) {
  checkName(name);
  // The full size is charged even when an older file is replaced, and before the old content is
  // lost.
  spend(content.size(), name);
  files[name] = std::string(content);
}

void MemoryDisk::writeScratch(const std::string& name, std::string_view content) {
  if (name.find('/') != std::string::npos) raise(err::BadFileName, "scratch file " + name);
  writeAtomic(name, content);
}

void MemoryDisk::remove(const std::string& name) {
  checkName(name);
  if (files.erase(name) == 0) raise(err::FileNotFound, "delete " + name);
}

// Runs before the source is looked up, so a move that then finds no file has still used up one.
// With renamesLeft at 2, two calls pass and each later one raises, since the count stays at 0.
void MemoryDisk::renaming(const std::string& from, const std::string& to) {
  if (renamesLeft == 0) raise(err::PathAccess, "rename " + from + " to " + to);
  if (renamesLeft > 0) --renamesLeft;
}

void MemoryDisk::rename(const std::string& from, const std::string& to) {
  checkName(from);
  checkName(to);
  renaming(from, to);
  auto it = files.find(from);
  if (it == files.end()) raise(err::FileNotFound, "rename " + from);
  if (files.count(to)) raise(err::FileExists, "rename to " + to);
  std::string bytes = std::move(it->second);
  files.erase(it);
  files[to] = std::move(bytes);
}

void MemoryDisk::replace(const std::string& from, const std::string& to) {
  checkName(from);
  checkName(to);
  renaming(from, to);
  auto it = files.find(from);
  if (it == files.end()) raise(err::FileNotFound, "open " + from);
  // The content is taken out and the old entry erased before the new one is set, so a file
  // replaced by itself keeps its content.
  std::string bytes = std::move(it->second);
  files.erase(it);
  files[to] = std::move(bytes);
}

void MemoryDisk::copy(const std::string& from, const std::string& to) { writeAtomic(to, readAll(from)); }

std::uint64_t MemoryDisk::freeSpace(const std::string&) { return freeBytes; }

std::string MemoryDisk::stage(const std::string& name, std::string_view content, bool) {
  checkName(name);
  const std::size_t slash = name.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  // For data/log the staged name is data/, the prefix made for log, and a number. The number grows
  // with each call, so two staged files of one name never collide on this disk.
  const std::string staged = folder + rewriteTempPrefix(base, processId()) + std::to_string(++staged_);
  spend(content.size(), staged);
  files[staged] = std::string(content);
  return staged;
}

void MemoryDisk::moveOver(const std::string& from, const std::string& to) { replace(from, to); }

std::vector<std::string> MemoryDisk::list(const std::string& folder) {
  // For the folder data, data/a is listed as a, while data/sub/b is left out because a slash
  // follows the prefix.
  const std::string prefix = folder.empty() || folder == "." ? "" : folder + "/";
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files)
    if (name.rfind(prefix, 0) == 0 && name.find('/', prefix.size()) == std::string::npos)
      names.push_back(name.substr(prefix.size()));
  return names;
}

void MemoryDisk::removeAll(const std::string& path) {
  files.erase(path);
  const std::string prefix = path + "/";
  // Names with one prefix lie together in the sorted map, so the walk can stop at the first that
  // differs. The slash in the prefix spares tmp2 when tmp is removed.
  for (auto it = files.lower_bound(prefix); it != files.end() && it->first.rfind(prefix, 0) == 0;) it = files.erase(it);
}

FileStamp MemoryDisk::stamp(const std::string& name) {
  FileStamp s;
  auto it = files.find(name);
  if (it == files.end()) return s;
  s.exists = true;
  s.size = it->second.size();
  // Another content is another file, as a rename over it makes one.
  s.inode = std::hash<std::string>{}(it->second);
  return s;
}

std::uint64_t MemoryDisk::matchingSize(const std::string& pattern) {
  if (pattern.empty() || pattern.size() > 64) return 0;
  std::uint64_t total = 0;
  for (const auto& [name, bytes] : files)
    if (::fnmatch(pattern.c_str(), name.c_str(), FNM_PATHNAME) == 0) total += bytes.size();
  return total;
}

}  // namespace mw
