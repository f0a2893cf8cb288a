#pragma once
// What the fuzz targets share: the input as text, and a scratch folder on a
// memory-backed file system for the readers that take a file name.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace mwfuzz {

inline std::string textOf(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Changes once into a fresh folder (under /dev/shm when there is one, so
// the many small files never reach a disk) and stays there.
inline void enterScratchFolder() {
  static bool entered = false;
  if (entered) return;
  entered = true;
  std::filesystem::path base =
      std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  std::filesystem::path folder = base / ("mwfuzz-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  static const std::filesystem::path keep = folder;
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(keep, ec);
  });
}

// Splits the input at the first `sep` bytes: part i before the i-th one.
inline std::string part(const std::string& input, char sep, int i) {
  std::size_t begin = 0;
  for (int k = 0; k < i; ++k) {
    std::size_t at = input.find(sep, begin);
    if (at == std::string::npos) return {};
    begin = at + 1;
  }
  std::size_t end = input.find(sep, begin);
  return input.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

}  // namespace mwfuzz
