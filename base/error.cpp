/*
 * Builds and throws the suite's numbered errors, and translates errno values into those numbers so
 * that callers handle one kind of failure.
 */
#include "base/error.h"

#include <cerrno>

namespace mw {

// what_ is built from the member detail_, as the parameter has been moved from by then; this
// relies on detail_ being declared before what_. Number 53 with detail "a" gives "error 53: a".
Error::Error(int number, std::string detail, std::string note)
    : number_(number),
      detail_(std::move(detail)),
      note_(std::move(note)),
      what_("error " + std::to_string(number) + (detail_.empty() ? "" : ": " + detail_)) {}

void raise(int number, std::string detail) { throw Error(number, std::move(detail)); }

void raiseNoted(int number, std::string note) {
  // Copied before the note is moved away, so what() carries the same words.
  std::string detail = note;
  throw Error(number, std::move(detail), std::move(note));
}

int errorFromErrno(int e, int fallback) {
  switch (e) {
    case ENOENT: return err::FileNotFound;
    case ENOTDIR: return err::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return err::PermissionDenied;
    case EEXIST: return err::FileExists;
    case ENOSPC:
    case EDQUOT: return err::DiskFull;
    case EMFILE:
    case ENFILE: return err::TooManyFiles;
    case ENAMETOOLONG:
    case EINVAL: return err::BadFileName;
    case EXDEV: return err::RenameAcrossDisks;
    case ENOMEM: return err::OutOfMemory;
    case EIO: return err::DeviceIO;
    case EISDIR: return err::PathAccess;
    // An unlisted errno, 0 included, gives the caller's fallback, 57 by default.
    default: return fallback;
  }
}

void raiseErrno(int e, std::string detail, int fallback) {
  throw Error(errorFromErrno(e, fallback), std::move(detail));
}

}  // namespace mw
