#pragma once
// The in-memory twin of the real disk, for tests: files are byte strings by
// name, every folder exists, and a byte budget stands for a disk that fills.
#include <map>
#include <string>

#include "platform/disk_interface.h"

namespace mw {

class MemoryDisk : public DiskInterface {
 public:
  std::map<std::string, std::string> files;
  // Bytes that may still be written; a write past them is error 61.
  std::uint64_t freeBytes = UINT64_MAX / 2;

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
  void link(const std::string& from, const std::string& to) override;
  std::uint64_t freeSpace(const std::string& path) override;

  // Takes n bytes of the budget, or raises error 61 and takes none.
  void spend(std::uint64_t n, const std::string& name);
};

}  // namespace mw
