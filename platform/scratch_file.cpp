/*
 * Writes the new content to a temporary file beside the old one, gives it the old file's
 * permission bits and renames it into place; once the temporary exists, a failure removes it
 * before the error is raised.
 */
#include "platform/scratch_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/error.h"

namespace mw {

void writeScratchFile(const std::string& name, std::string_view content) {
  if (name.empty() || name.find('/') != std::string::npos) raise(err::BadFileName, "scratch file " + name);
  struct stat st {};
  mode_t mode = 0;
  if (::stat(name.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A file that does not exist yet gets the usual permissions: with umask 022, 0666 becomes
    // 0644.
    mode = 0666 & ~mask;
  }
  std::string temp = "." + name + ".new-XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) raiseErrno(errno, "temporary file for " + name);
  int failure = ::fchmod(fd, mode) == 0 ? 0 : errno;
  for (std::size_t done = 0; failure == 0 && done < content.size();) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as a full disk, or the loop would spin.
    if (n <= 0) failure = n < 0 ? errno : ENOSPC;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0 && failure == 0 && errno != EINTR) failure = errno;
  if (failure == 0 && ::rename(temp.c_str(), name.c_str()) != 0) failure = errno;
  if (failure != 0) {
    ::unlink(temp.c_str());
    raiseErrno(failure, "write " + name);
  }
}

}  // namespace mw
