#include "store/files.h"

#include <limits>
#include <memory>
#include <new>

#include "base/error.h"
#include "base/numbers.h"
#include "platform/disk_interface.h"

namespace mw {

namespace {
constexpr long MaxArrayBytes = 65536;
}  // namespace

// ---- Record files ----

RecordFile::RecordFile(const std::string& name, int recordLength) : name_(name), length_(recordLength) {
  if (name.empty() || name.find('\0') != std::string::npos) raise(err::BadFileName, "empty file name");
  if (recordLength < 1) raise(err::IllegalCall, "record length below 1");
  file_ = disk().openRandom(name);
}

RecordFile::~RecordFile() = default;

std::uint64_t RecordFile::sizeBytes() const {
  knownSize_ = file_->size();
  return knownSize_;
}

long RecordFile::count() const { return static_cast<long>(sizeBytes() / static_cast<std::uint64_t>(length_)); }

std::string RecordFile::read(long n) const {
  if (n > count()) raise(err::InputPastEnd, "record " + std::to_string(n) + " of " + name_);
  std::string bytes;
  readInto(n, bytes);
  return bytes;
}

namespace {
// Record n's offset; n below 1, or so far out that its offset overflows, is error 63.
std::uint64_t recordOffset(long n, int length, const std::string& name) {
  if (n < 1 || n - 1 > std::numeric_limits<std::int64_t>::max() / length - 1)
    raise(err::BadRecordNumber, "record " + std::to_string(n) + " of " + name);
  return static_cast<std::uint64_t>(n - 1) * static_cast<std::uint64_t>(length);
}
}  // namespace

void RecordFile::readInto(long n, std::string& bytes) const {
  const std::uint64_t offset = recordOffset(n, length_, name_);
  bytes.resize(static_cast<std::size_t>(length_));
  // Past the end, or a trailing part of a record only.
  if (file_->readAt(offset, bytes.data(), bytes.size()) != bytes.size())
    raise(err::InputPastEnd, "record " + std::to_string(n) + " of " + name_);
}

void RecordFile::write(long n, std::string_view bytes) {
  const std::uint64_t offset = recordOffset(n, length_, name_);
  const auto length = static_cast<std::size_t>(length_);
  std::string padded;
  std::string_view record = bytes;
  if (bytes.size() != length) {
    padded.assign(bytes.substr(0, std::min(bytes.size(), length)));
    padded.resize(length, ' ');
    record = padded;
  }
  const std::uint64_t end = offset + length;
  if (end <= knownSize_) {  // in place: the file's size does not change
    file_->writeAt(offset, record);
    return;
  }
  std::uint64_t before = sizeBytes();
  try {
    file_->writeAt(offset, record);
  } catch (const Error&) {
    // A record that could not be written whole does not stay half appended.
    if (end > before) file_->truncate(before);
    throw;
  }
  knownSize_ = std::max(before, end);
}

void RecordFile::sync() { file_->sync(); }

// ---- Text files of items ----

void writeItemFile(const std::string& name, const std::vector<std::vector<Item>>& lines) {
  writeFileAtomic(name, itemFileText(lines));
}

std::string itemFileText(const std::vector<std::vector<Item>>& lines) {
  std::string content;
  for (const auto& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (i > 0) content += ',';
      const Item& item = line[i];
      if (item.isText) {
        content += '"' + item.text + '"';
      } else {
        std::string t = numberText(item.number);
        if (!t.empty() && t[0] == ' ') t.erase(0, 1);
        content += t;
      }
    }
    content += "\r\n";
  }
  return content;
}

ItemReader::ItemReader(const std::string& name) : data_(readWholeFile(name)) {}

ItemReader ItemReader::fromText(std::string content) {
  ItemReader r;
  r.data_ = std::move(content);
  return r;
}

namespace {
bool isItemBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
// Code 26 marks the end of a text file written on the old systems.
bool isSkippable(char c) { return isItemBlank(c) || isLineEnd(c) || c == 26; }
}  // namespace

bool ItemReader::atEnd() const {
  for (std::size_t i = pos_; i < data_.size(); ++i)
    if (!isSkippable(data_[i])) return false;
  return true;
}

std::string ItemReader::readRaw(bool& quoted) {
  // Blanks and the line ends left by earlier lines come before an item.
  while (pos_ < data_.size() && isSkippable(data_[pos_])) ++pos_;
  if (pos_ >= data_.size()) raise(err::InputPastEnd, "no item left");
  std::string item;
  quoted = data_[pos_] == '"';
  if (quoted) {
    ++pos_;
    while (pos_ < data_.size() && data_[pos_] != '"' && !isLineEnd(data_[pos_])) item += data_[pos_++];
    if (pos_ < data_.size() && data_[pos_] == '"') ++pos_;
    // Anything between the closing quote and the next comma or line end is not part of the item.
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) ++pos_;
  } else {
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) item += data_[pos_++];
    while (!item.empty() && isItemBlank(item.back())) item.pop_back();
  }
  // The separator: one comma, or the line end.
  if (pos_ < data_.size()) {
    if (data_[pos_] == ',') {
      ++pos_;
    } else if (data_[pos_] == '\r') {
      ++pos_;
      if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    } else if (data_[pos_] == '\n') {
      ++pos_;
    }
  }
  return item;
}

std::string ItemReader::text() {
  bool quoted = false;
  return readRaw(quoted);
}

double ItemReader::number() {
  bool quoted = false;
  return textToNumber(readRaw(quoted));
}

// ---- Whole files ----

bool fileExists(const std::string& name) { return !name.empty() && disk().exists(name); }
std::uint64_t fileSize(const std::string& name) { return name.empty() ? 0 : disk().size(name); }
std::string readWholeFile(const std::string& name) { return disk().readAll(name); }
void writeFileAtomic(const std::string& name, std::string_view content) { disk().writeAtomic(name, content); }
bool fileHolds(const std::string& name, std::string_view content) { return disk().holds(name, content); }

void writeScratchFile(const std::string& name, std::string_view content) {
  // A new file renamed over one with the same bytes changes nothing a reader
  // sees, and costs more than the rest of a key (a new inode, the old one
  // freed): date.tmp and total.tmp are often written again as they are.
  if (isSafeFileName(name) && fileHolds(name, content)) return;
  disk().writeScratch(name, content);
}
void deleteFile(const std::string& name) { disk().remove(name); }
void renameFile(const std::string& from, const std::string& to) { disk().rename(from, to); }
void replaceFile(const std::string& from, const std::string& to) { disk().replace(from, to); }
void copyFile(const std::string& from, const std::string& to) { disk().copy(from, to); }
std::uint64_t freeSpace(const std::string& path) { return disk().freeSpace(path.empty() ? "." : path); }

bool isSafeFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == '"' || u < 32 || u == 127) return false;
  }
  return true;
}

namespace {
// Counted in unsigned so that far-apart bounds cannot overflow.
unsigned long elementCount(long lower, long upper) {
  return static_cast<unsigned long>(upper) - static_cast<unsigned long>(lower) + 1UL;
}
bool withinArrayBytes(unsigned long count, long elementSize) {
  return elementSize <= MaxArrayBytes && count <= static_cast<unsigned long>(MaxArrayBytes) &&
         count * static_cast<unsigned long>(elementSize) <= static_cast<unsigned long>(MaxArrayBytes);
}
}  // namespace

bool arrayFits(long lower, long upper, long elementSize) {
  return elementSize >= 1 && upper >= lower && withinArrayBytes(elementCount(lower, upper), elementSize);
}

void checkArray(long lower, long upper, long elementSize) {
  if (elementSize < 1) raise(err::IllegalCall, "array element size below 1");
  if (upper < lower) raise(err::IndexOutOfRange, "array upper index below lower");
  const unsigned long count = elementCount(lower, upper);
  if (!withinArrayBytes(count, elementSize)) raise(err::IndexOutOfRange, "array over 65,536 bytes");
  std::unique_ptr<char[]> probe(new (std::nothrow) char[count * static_cast<unsigned long>(elementSize)]);
  if (!probe) raise(err::OutOfMemory, "array does not fit the free memory");
}

}  // namespace mw
