#pragma once
// What tells one state of a file from another without reading it: its
// device and inode (a rename over it makes a new one), its size and the time
// of its last change.
#include <cstdint>
#include <string>

namespace mw {

struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modifiedNs = 0;  // last change, nanoseconds since 1970
  std::int64_t changedNs = 0;   // last change of the inode (a rename, a write)
  bool operator==(const FileStamp&) const = default;
};

// The stamp of `name` as it is now; a missing file has exists false.
FileStamp fileStamp(const std::string& name);

// The clock the file system stamps changes with, in nanoseconds since 1970.
std::int64_t fileClockNowNs();

// Whether the stamped state is within the file system's clock step of now:
// a change in the same step could leave the stamp as it is, so what was read
// under it is read again before it is trusted.
bool stampTooRecent(const FileStamp& stamp);

// A time of that clock as local time: "2026-12-26 02:27:50".
std::string localTimeText(std::int64_t ns);

}  // namespace mw
