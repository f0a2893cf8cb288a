#pragma once
// Files of the current folder: random-access record files, text files of
// comma-separated items, and whole-file operations. Every failure is a
// numbered error; a rewrite always goes through a complete, flushed new file
// that replaces the old one by rename.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

class RandomAccessFile;

// A random-access file of fixed-length records numbered from 1. Opening a
// missing file creates it empty. The file is closed when the object goes.
class RecordFile {
 public:
  RecordFile(const std::string& name, int recordLength);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  int recordLength() const { return length_; }
  std::uint64_t sizeBytes() const;
  // Whole records: file length divided by the record length, remainder dropped.
  long count() const;
  // Record n as recordLength bytes; n below 1 is error 63, beyond the end 62.
  std::string read(long n) const;
  // The same into a buffer of the caller's, which keeps its memory between
  // reads (the sort reads two records for every comparison).
  void readInto(long n, std::string& buffer) const;
  // Writes record n (bytes padded with blanks or cut to the record length);
  // writing count + 1 appends. n below 1 is error 63.
  void write(long n, std::string_view bytes);
  void append(std::string_view bytes) { write(count() + 1, bytes); }
  // Pushes what was written down to the disk.
  void sync();

 private:
  std::string name_;
  int length_;
  std::unique_ptr<RandomAccessFile> file_;
  // A size the file is known to have at least (the suite never shortens a
  // file in place), so a write inside it needs no size query.
  mutable std::uint64_t knownSize_ = 0;
};

// One item of a text file line: a quoted text or a number.
struct Item {
  bool isText = false;
  std::string text;
  double number = 0;
  static Item of(std::string t) { return Item{true, std::move(t), 0}; }
  static Item of(double n) { return Item{false, {}, n}; }
};

// Writes one line of items ("diet" quoted, numbers as plain text without
// blanks, commas between, CR LF at the end) as the whole new content of the
// file, replacing it by rename of a complete, flushed temporary file.
void writeItemFile(const std::string& name, const std::vector<std::vector<Item>>& lines);
// The text those lines are written as.
std::string itemFileText(const std::vector<std::vector<Item>>& lines);
inline void writeItemLine(const std::string& name, const std::vector<Item>& items) { writeItemFile(name, {items}); }

// Reads the items of a text file one after another. A missing file is
// error 53; reading past the last item is error 62.
class ItemReader {
 public:
  explicit ItemReader(const std::string& name);
  // From text already in memory (the typed line of read line, tests).
  static ItemReader fromText(std::string content);
  std::string text();  // quoted: the text between quotes; unquoted: up to a comma or line end, trailing blanks dropped
  double number();     // an item read by text to number
  bool atEnd() const;  // no item left

 private:
  ItemReader() = default;
  std::string readRaw(bool& quoted);
  std::string data_;
  std::size_t pos_ = 0;
};

// Whole files.
bool fileExists(const std::string& name);
std::uint64_t fileSize(const std::string& name);     // 0 when missing
std::string readWholeFile(const std::string& name);  // error 53 when missing
// Whether the file holds exactly `content` (false when missing), read a
// piece at a time: no copy of the whole file is made.
bool fileHolds(const std::string& name, std::string_view content);
// The safe rewrite: a complete new file, flushed, then renamed over `name`.
void writeFileAtomic(const std::string& name, std::string_view content);
// The same without the flush, for date.tmp and total.tmp, which every run
// writes before it reads them: a reader never sees a part of one, and a power
// cut loses nothing. A name outside the current folder is error 64. A file
// that holds `content` already is left as it is.
void writeScratchFile(const std::string& name, std::string_view content);
void deleteFile(const std::string& name);                         // 53 when missing
void renameFile(const std::string& from, const std::string& to);  // 53, 58, 76, 74
// Replaces `to` by `from` (rename over an existing file), flushing first.
void replaceFile(const std::string& from, const std::string& to);
void copyFile(const std::string& from, const std::string& to);
// Free bytes on the file system holding `path` (the current folder by default).
std::uint64_t freeSpace(const std::string& path = ".");
// A data-set name or a file name typed by the user must stay in the current
// folder: no "/", "\\" or control character, not empty, not "." or "..".
// No double quote either: the list files hold a name between double quotes,
// so a name with one in it would not read back as it was written.
bool isSafeFileName(std::string_view name);

// The memory-array limit: an array of `count` elements of `elementSize` bytes
// from `lower` to `upper`: error 9 when it would exceed 65,536 bytes or upper
// is below lower.
void checkArray(long lower, long upper, long elementSize);
// Whether such an array is within the limit (the same rule, as an answer).
bool arrayFits(long lower, long upper, long elementSize);

}  // namespace mw
