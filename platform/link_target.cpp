/*
 * Follows symbolic links one readlink at a time, returning the first path that is no link or that
 * lstat cannot look up.
 */
#include "platform/link_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "base/error.h"

namespace mw {

std::string linkTarget(const std::string& name) {
  std::string path = name;
  // The pass with hops at 40 is left to find the chain's end, so 40 links resolve and a 41st
  // raises.
  for (int hops = 0; hops <= 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char buf[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf - 1);
    if (n < 0) raiseErrno(errno, "read link " + path);
    std::string to(buf, static_cast<std::size_t>(n));
    if (to.empty() || to[0] != '/') {
      const std::size_t slash = path.rfind('/');
      if (slash != std::string::npos) to = path.substr(0, slash + 1) + to;
    }
    path = to;
  }
  raise(err::PathAccess, "too many links from " + name);
}

}  // namespace mw
