/*
 * Answers questions about files and file systems straight from the operating system: sizes by
 * wildcard, a writable tmpfs to work on, whether two paths share a device, and the working folder.
 * Failures come back as plain values (0, false, an empty string or ".") rather than as raised
 * errors. LiteralPattern prepares a name for MatchingFilesSize, which otherwise reads wildcards in
 * it.
 */
#include "platform/disk.h"

#include <glob.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "platform/disk_interface.h"

namespace mw {

std::uint64_t MatchingFilesSize(const std::string& pattern) {
  if (pattern.empty() || pattern.size() > 64) return 0;
  // Zeroed so that globfree has a valid structure to release even when glob finds nothing or
  // fails.
  glob_t found{};
  std::uint64_t total = 0;
  if (::glob(pattern.c_str(), GLOB_NOSORT, nullptr, &found) == 0) {
    for (std::size_t i = 0; i < found.gl_pathc; ++i) {
      struct stat st {};
      // stat follows links, so a link to an ordinary file counts with its target's size; folders
      // and files that vanished since the glob add nothing.
      if (::stat(found.gl_pathv[i], &st) == 0 && S_ISREG(st.st_mode)) total += static_cast<std::uint64_t>(st.st_size);
    }
  }
  ::globfree(&found);
  return total;
}

namespace {

// Mount points in /proc/self/mounts escape blanks and tabs as octal.
std::string unescapeMountPath(const std::string& p) {
  std::string out;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] == '\\' && i + 3 < p.size()) {
      // Three octal digits make one character: \040 gives 0 * 64 + 4 * 8 + 0 = 32, a blank.
      int v = (p[i + 1] - '0') * 64 + (p[i + 2] - '0') * 8 + (p[i + 3] - '0');
      out += static_cast<char>(v);
      i += 3;
    } else {
      out += p[i];
    }
  }
  return out;
}

bool underKernelTree(const std::string& path) {
  for (const char* top : {"/proc", "/sys"}) {
    std::string t = top;
    // The added slash keeps a folder such as /system from being taken for part of /sys.
    if (path == t || path.rfind(t + "/", 0) == 0) return true;
  }
  return false;
}

bool readWriteOption(const std::string& options) {
  std::stringstream in(options);
  std::string opt;
  while (std::getline(in, opt, ','))
    if (opt == "rw") return true;
  return false;
}

}  // namespace

std::string FindRamDisk() {
  std::ifstream mounts("/proc/self/mounts");
  std::string line;
  while (std::getline(mounts, line)) {
    std::istringstream fields(line);
    std::string device, path, type, options;
    if (!(fields >> device >> path >> type >> options)) continue;
    if (type != "tmpfs" || !readWriteOption(options)) continue;
    // Unescaped only after the line is split, because an escaped blank is what keeps the path in
    // one field.
    path = unescapeMountPath(path);
    if (underKernelTree(path)) continue;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
    if (::access(path.c_str(), W_OK | X_OK) != 0) continue;
    return path;
  }
  return {};
}

bool SameFileSystem(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

std::string CurrentFolder() {
  std::string path(256, '\0');
  for (;;) {
    // ERANGE means the buffer was too short, so it doubles and tries again; returning through
    // c_str() drops the unused zero bytes at the end.
    if (::getcwd(path.data(), path.size()) != nullptr) return path.c_str();
    if (errno != ERANGE) return ".";
    path.resize(path.size() * 2);
  }
}

std::string LiteralPattern(const std::string& name) {
  std::string out;
  for (char c : name) {
    // "a*b" becomes "a\*b". The added backslashes count towards the 64 characters
    // MatchingFilesSize accepts.
    if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace mw
