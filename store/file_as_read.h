#pragma once
// A file as its reader last read (or wrote) it, so that a writer can tell
// whether it is still that file before it writes: a synchronised folder may
// bring another machine's version in while a screen shows this one. The
// stamp (device, inode, size, times) tells most changes apart without
// reading; a file stamped within the file system's clock step of a change
// is compared by its bytes as well, since a change in the same step may
// leave the stamp as it was.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_stamp.h"

namespace mw {

class FileAsRead {
 public:
  FileAsRead() = default;
  explicit FileAsRead(std::string name) : name_(std::move(name)) {}
  const std::string& fileName() const { return name_; }

  // The file holds `content` now (just read or just written); a missing
  // file is seen as missing.
  void seen(std::string_view content);
  void seenMissing() { seen({}); }
  // Whether the file is no longer the one last seen: replaced, changed,
  // made or removed. A file never seen has not changed.
  bool changed() const;
  // The same as a safeguard before a write: error 75, its note naming the file.
  void check() const;

 private:
  std::string name_;
  FileStamp stamp_;
  std::uint64_t hash_ = 0;
  mutable bool recent_ = false;  // cleared once the bytes were found the same after the step
  bool known_ = false;
};

// The note of the error a changed file gives a writer.
std::string changedElsewhereNote(const std::string& file);

// Error 75 for a write refused because `file` changed since it was read.
[[noreturn]] void raiseChangedElsewhere(const std::string& file);

}  // namespace mw
