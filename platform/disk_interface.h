#pragma once
// What store/ and app/ do with files goes through DiskInterface: reading,
// writing, staging, renaming and removing them, their stamps, the sizes of
// the files a pattern matches, folder listings and link targets. The real
// disk in production; an in-memory twin where a test is clearer or must
// stage what a real disk rarely does (a full disk, a rename refused half
// way through a change). Every failure is a numbered error.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_stamp.h"

namespace mw {

// An open file read and written at byte offsets; closed when it goes.
class RandomAccessFile {
 public:
  virtual ~RandomAccessFile() = default;
  virtual std::uint64_t size() = 0;
  // Reads up to n bytes at offset; fewer only at the end of the file.
  virtual std::size_t readAt(std::uint64_t offset, char* buffer, std::size_t n) = 0;
  // Writes all of bytes at offset, or raises (error 61 when the disk is full).
  virtual void writeAt(std::uint64_t offset, std::string_view bytes) = 0;
  // Cuts the file back to size bytes (an append that failed half way).
  virtual void truncate(std::uint64_t size) = 0;
  virtual void sync() = 0;
};

class DiskInterface {
 public:
  virtual ~DiskInterface() = default;
  // Opens for reading and writing; a missing file is created empty.
  virtual std::unique_ptr<RandomAccessFile> openRandom(const std::string& name) = 0;
  virtual bool exists(const std::string& name) = 0;
  virtual std::uint64_t size(const std::string& name) = 0;   // 0 when missing
  virtual std::string readAll(const std::string& name) = 0;  // 53 when missing
  // Whether the file holds exactly `content` (false when it is missing),
  // read a piece at a time beside it: no copy of the whole file is made.
  virtual bool holds(const std::string& name, std::string_view content) = 0;
  // A complete new file, flushed, then renamed over `name`.
  virtual void writeAtomic(const std::string& name, std::string_view content) = 0;
  // The same without the flush, for a scratch file every run writes before
  // it reads it (date.tmp, total.tmp): a reader never sees a part of it, and
  // losing it in a power cut loses nothing. A name outside the current
  // folder is error 64.
  virtual void writeScratch(const std::string& name, std::string_view content) = 0;
  virtual void remove(const std::string& name) = 0;                          // 53 when missing
  virtual void rename(const std::string& from, const std::string& to) = 0;   // never over a file: 58
  virtual void replace(const std::string& from, const std::string& to) = 0;  // over `to`, flushed first
  virtual void copy(const std::string& from, const std::string& to) = 0;     // whole, by rename
  virtual std::uint64_t freeSpace(const std::string& path) = 0;

  // The complete new content of `name` in a new file beside the file `name`
  // stands for (the target of a link), named as a rewrite's new file of
  // this run; the staged file's name is returned. Nothing is renamed: a
  // FileChange (store/file_change.h) does that. With `flush` the content is
  // on the disk when it returns; without, its writing has begun, and
  // flushFile waits for it (so the writing of several files overlaps).
  virtual std::string stage(const std::string& name, std::string_view content, bool flush) = 0;
  virtual void flushFile(const std::string& name) = 0;
  // Renames `from` over `to` without a flush: the caller flushes the folder
  // (syncFolder) once for all the renames of one change.
  virtual void moveOver(const std::string& from, const std::string& to) = 0;
  // Makes the names made or renamed in the folder holding `name` last over
  // a power cut.
  virtual void syncFolder(const std::string& name) = 0;
  // The names in `folder` (not "." and ".."), in no order; a folder that
  // cannot be read is error 75.
  virtual std::vector<std::string> list(const std::string& folder) = 0;
  // The same, the ordinary files only (links followed).
  virtual std::vector<std::string> listFiles(const std::string& folder) = 0;
  // Removes a file or a folder with everything in it; nothing when missing.
  virtual void removeAll(const std::string& path) = 0;
  // Whether `name` is a symbolic link, and the file its chain of links ends
  // at (see platform/link_target.h): `name` itself when it is none.
  virtual bool isLink(const std::string& name) = 0;
  virtual std::string target(const std::string& name) = 0;
  virtual FileStamp stamp(const std::string& name) = 0;
  // Total size of the ordinary files that match a pattern (see
  // MatchingFilesSize in platform/disk.h).
  virtual std::uint64_t matchingSize(const std::string& pattern) = 0;
};

// The disk in use: the real one unless a test has put another in place.
DiskInterface& disk();

// Puts `replacement` in place of the disk in use while this object lives.
class UseDisk {
 public:
  explicit UseDisk(DiskInterface& replacement);
  ~UseDisk();
  UseDisk(const UseDisk&) = delete;
  UseDisk& operator=(const UseDisk&) = delete;

 private:
  DiskInterface* previous_;
};

}  // namespace mw
