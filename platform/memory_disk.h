#pragma once
// The in-memory twin of the real disk, for tests: files are byte strings by
// name, every folder exists, there are no links, a byte budget stands for a
// disk that fills, and a count of renames stands for one refused half way.
#include <map>
#include <string>

#include "platform/disk_interface.h"

namespace mw {

class MemoryDisk : public DiskInterface {
 public:
  std::map<std::string, std::string> files;
  // Bytes that may still be written; a write past them is error 61.
  std::uint64_t freeBytes = UINT64_MAX / 2;
  // Renames (moveOver, rename, replace) that still succeed; the next one is
  // refused (error 75) when this reaches 0. Below 0: no limit.
  long renamesLeft = -1;

  std::unique_ptr<RandomAccessFile> openRandom(const std::string& name) override;
  bool exists(const std::string& name) override;
  std::uint64_t size(const std::string& name) override;
  std::string readAll(const std::string& name) override;
  bool holds(const std::string& name, std::string_view content) override;
  void writeAtomic(const std::string& name, std::string_view content) override;
  void writeScratch(const std::string& name, std::string_view content) override;
  void remove(const std::string& name) override;
  void rename(const std::string& from, const std::string& to) override;
  void replace(const std::string& from, const std::string& to) override;
  void copy(const std::string& from, const std::string& to) override;
  std::uint64_t freeSpace(const std::string& path) override;
  std::string stage(const std::string& name, std::string_view content, bool flush) override;
  void flushFile(const std::string&) override {}
  void moveOver(const std::string& from, const std::string& to) override;
  void syncFolder(const std::string&) override {}
  std::vector<std::string> list(const std::string& folder) override;
  std::vector<std::string> listFiles(const std::string& folder) override { return list(folder); }
  void removeAll(const std::string& path) override;
  bool isLink(const std::string&) override { return false; }
  std::string target(const std::string& name) override { return name; }
  FileStamp stamp(const std::string& name) override;
  std::uint64_t matchingSize(const std::string& pattern) override;

  // Takes n bytes of the budget, or raises error 61 and takes none.
  void spend(std::uint64_t n, const std::string& name);

 private:
  void renaming(const std::string& from, const std::string& to);
  long staged_ = 0;
};

}  // namespace mw
