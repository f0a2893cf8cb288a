#include "store/file_as_read.h"

#include <functional>

#include "base/error.h"
#include "platform/disk_interface.h"
#include "store/files.h"

namespace mw {

namespace {
std::uint64_t hashOf(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }
}  // namespace

void FileAsRead::seen(std::string_view content) {
  stamp_ = disk().stamp(name_);
  hash_ = hashOf(content);
  recent_ = stampTooRecent(stamp_);
  known_ = true;
}

bool FileAsRead::changed() const {
  if (!known_ || name_.empty()) return false;
  const FileStamp now = disk().stamp(name_);
  if (now != stamp_) return true;
  if (!recent_ || !now.exists) return false;
  // Read after the clock step has passed, the same bytes mean the stamp
  // can be trusted alone from then on.
  const bool settled = !stampTooRecent(stamp_);
  if (hashOf(readWholeFile(name_)) != hash_) return true;
  if (settled) recent_ = false;
  return false;
}

void FileAsRead::check() const {
  if (changed()) raiseChangedElsewhere(name_);
}

std::string changedElsewhereNote(const std::string& file) {
  return file + " changed on another machine\nsince it was read here. Nothing was written.";
}

void raiseChangedElsewhere(const std::string& file) { raiseNoted(err::PathAccess, changedElsewhereNote(file)); }

}  // namespace mw
