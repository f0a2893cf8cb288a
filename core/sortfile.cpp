#include "core/sortfile.h"

#include <stdlib.h>

#include <filesystem>
#include <vector>

#include "base/error.h"
#include "core/error_box.h"
#include "core/mouse.h"
#include "core/pop_up_window.h"
#include "core/verify_box.h"
#include "platform/disk.h"
#include "store/field_view.h"
#include "store/files.h"

namespace mw {

SortPlatform SortPlatform::system() {
  return SortPlatform{[](const std::string& p) { return FileSize(p); },
                      [](const std::string& f) { return FreeSpace(f); },
                      [] { return FindRamDisk(); },
                      [](const std::string& a, const std::string& b) { return SameFileSystem(a, b); },
                      [] { return MouseReset(); },
                      [](const std::string& from, const std::string& to) { copyFile(from, to); }};
}

namespace {

std::string folderOf(const std::string& name) {
  std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? "." : name.substr(0, slash + 1);
}

std::string baseOf(const std::string& name) {
  std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Removes the named files when the sort leaves early, unless released.
class Leftovers {
 public:
  ~Leftovers() {
    for (const auto& p : paths_) {
      std::error_code ec;
      std::filesystem::remove_all(p, ec);
    }
  }
  void add(const std::string& p) { paths_.push_back(p); }
  void release() { paths_.clear(); }

 private:
  std::vector<std::string> paths_;
};

std::uint64_t sizeOf(const SortPlatform& platform, const std::string& name) {
  return platform.fileSize(LiteralPattern(name));
}

void removeQuietly(const std::string& name) {
  std::error_code ec;
  std::filesystem::remove(name, ec);
}

// A copy is relied on only when it is there with every byte of the file; a
// missing or short copy is removed and the file left as it is.
void copyWhole(const SortPlatform& platform, const std::string& from, const std::string& to, std::uint64_t size) {
  platform.copy(from, to);
  if (sizeOf(platform, to) != size) {
    removeQuietly(to);
    raise(err::DiskFull, "the copy " + to + " of " + from + " is not whole");
  }
}

struct IndexEntry {
  std::string key;  // the first 10 key bytes, blank-padded
  long record;
};

void sortInMemory(const std::string& fileName, int keyStart, int keyLength, int recordLength, long n,
                  std::uint64_t size, int& sorted, const SortPlatform& platform) {
  const std::string temp = SortTempName(fileName);
  Leftovers leftovers;
  leftovers.add(temp);
  copyWhole(platform, fileName, temp, size);

  std::vector<IndexEntry> index(static_cast<std::size_t>(n) + 1);
  {
    RecordFile file(fileName, recordLength);
    FieldView view(file, {Field{keyStart - 1, keyLength}});
    for (long i = 1; i <= n; ++i) {
      view.read(i);
      std::string key(view.field(0));
      key.resize(10, ' ');
      index[static_cast<std::size_t>(i)] = IndexEntry{std::move(key), i};
    }
  }
  GapSort(
      n,
      [&](long i, long j) { return index[static_cast<std::size_t>(i)].key > index[static_cast<std::size_t>(j)].key; },
      [&](long i, long j) { std::swap(index[static_cast<std::size_t>(i)], index[static_cast<std::size_t>(j)]); });

  // The records in index order from the copy, then its bytes after the last
  // whole record, make the new file.
  const std::string copy = readWholeFile(temp);
  const auto len = static_cast<std::size_t>(recordLength);
  std::string out;
  out.reserve(copy.size());
  for (long j = 1; j <= n; ++j)
    out.append(copy, static_cast<std::size_t>(index[static_cast<std::size_t>(j)].record - 1) * len, len);
  out.append(copy, static_cast<std::size_t>(n) * len, std::string::npos);
  writeFileAtomic(fileName, out);
  deleteFile(temp);
  leftovers.release();
  sorted = -1;
}

// The records of the working file are compared and exchanged where they lie:
// two views of its record buffer, record i in one and record i + gap in the
// other, each showing the key bytes.
void gapSortOnDisk(const std::string& working, int keyStart, int keyLength, int recordLength, long n) {
  RecordFile file(working, recordLength);
  const std::vector<Field> key{Field{keyStart - 1, keyLength}};
  FieldView first(file, key), second(file, key);
  GapSort(
      n,
      [&](long i, long j) {
        first.read(i);
        second.read(j);
        return first.field(0) > second.field(0);
      },
      [&](long i, long j) {
        first.write(j);
        second.write(i);
      });
}

// A private folder on the memory-backed file system holding a whole copy of
// the file, or "" when it cannot be had (then the sort stays on the file's
// own file system).
std::string copyToRamDisk(const std::string& ram, const std::string& fileName, std::uint64_t size,
                          const SortPlatform& platform, Leftovers& leftovers) {
  if (ram.empty()) return {};
  if (platform.freeSpace(ram) <= size) return {};
  if (platform.sameFileSystem(ram, folderOf(fileName))) return {};
  std::string folder = ram + "/mealwise-sort-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) return {};
  leftovers.add(folder);
  const std::string working = folder + "/" + baseOf(fileName);
  try {
    copyWhole(platform, fileName, working, size);
  } catch (const Error&) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return {};
  }
  return working;
}

void sortOnDisk(Console& console, const std::string& fileName, int keyStart, int keyLength, int recordLength,
                std::uint64_t size, int& sorted, const SortPlatform& platform) {
  if (size / static_cast<std::uint64_t>(recordLength) < 2) {
    sorted = -1;  // nothing that could be out of order
    return;
  }
  Leftovers leftovers;
  const std::string temp = SortTempName(fileName);
  leftovers.add(temp);
  const std::string working = copyToRamDisk(platform.findRamDisk(), fileName, size, platform, leftovers);
  const bool onRamDisk = !working.empty();
  if (onRamDisk) {
    OpenWindow(console, 18, 26, 5, 28, 112, 3, 4, 1);
    WriteAt(console, 20, 28, "Sorting file on Ramdisk", 112);
  } else {
    copyWhole(platform, fileName, temp, size);
  }
  const std::string sortedFile = onRamDisk ? working : temp;
  const long n = static_cast<long>(sizeOf(platform, sortedFile) / static_cast<std::uint64_t>(recordLength));
  gapSortOnDisk(sortedFile, keyStart, keyLength, recordLength, n);
  if (onRamDisk) copyWhole(platform, working, temp, size);
  replaceFile(temp, fileName);
  leftovers.release();
  if (onRamDisk) {
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(working).parent_path(), ec);
    CloseWindow(console, 1);
  }
  sorted = -1;
}

}  // namespace

std::string SortTempName(const std::string& fileName) {
  std::string folder = fileName.substr(0, fileName.size() - baseOf(fileName).size());
  std::string base = baseOf(fileName);
  for (char& c : base)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  std::size_t dot = base.find('.');
  return folder + (dot == std::string::npos ? base + ".TMP" : base.substr(0, dot + 1) + "TMP");
}

void SORTFILE(Console& console, const std::string& fileName, int keyStart, int keyLength, int recordLength, int& sorted,
              const SortPlatform& platform) {
  sorted = 0;
  const std::uint64_t size = sizeOf(platform, fileName);
  const int mouse = platform.mouseReset();
  if (size == 0) {
    ErrorBox(console, 9, "File not found!", 0, mouse);
    return;
  }
  // A key outside the record (also one that starts before it or has no
  // bytes) cannot be compared.
  if (recordLength < 1 || keyStart < 1 || keyLength < 1 || keyStart + keyLength - 1 > recordLength) {
    ErrorBox(console, 9, "Bad record length!", 0, mouse);
    return;
  }
  const long n = static_cast<long>(size / static_cast<std::uint64_t>(recordLength));
  bool inMemory = true;
  try {
    checkArray(1, n, 12);
  } catch (const Error&) {
    inMemory = false;
  }
  if (size > platform.freeSpace(folderOf(fileName))) inMemory = false;
  if (inMemory) {
    sortInMemory(fileName, keyStart, keyLength, recordLength, n, size, sorted, platform);
    return;
  }
  if (VerifyBox(console, 1, 9, "Unable to sort in Memory, use Disk", 0, mouse))
    sortOnDisk(console, fileName, keyStart, keyLength, recordLength, size, sorted, platform);
}

}  // namespace mw
