#include "store/meal_file.h"

#include <algorithm>
#include <cstring>

#include "base/error.h"
#include "platform/disk_interface.h"
#include "store/file_as_read.h"
#include "store/file_change.h"
#include "store/files.h"

namespace mw {

namespace {

constexpr std::size_t Length = MealRecord::Length;

// One count for every owner, so a generation names one content of one file.
std::uint64_t nextGeneration() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

MealFile::MealFile(std::string fileName) : name_(std::move(fileName)) {}

void MealFile::stampNow() {
  stamp_ = disk().stamp(name_);
  recent_ = stampTooRecent(stamp_);
}

void MealFile::load() {
  // A writer between the stamp and the read shows as a stamp that moved.
  for (int attempt = 0;; ++attempt) {
    FileStamp before = disk().stamp(name_);
    if (!before.exists) {
      RecordFile(name_, MealRecord::Length);  // created empty
      before = disk().stamp(name_);
    }
    std::string content = readWholeFile(name_);
    stampNow();
    if (stamp_ == before || attempt == 3) {
      // A second read of the same bytes keeps what was worked out from them.
      if (loaded_ && content == bytes_) return;
      generation_ = nextGeneration();
      bytes_ = std::move(content);
      loaded_ = true;
      indexDates();
      return;
    }
  }
}

MealFile& MealFile::refresh() {
  if (!loaded_ || disk().stamp(name_) != stamp_) {
    load();
  } else if (recent_) {
    // The stamp is as taken, but it was taken within the clock step of a
    // change, so a change in the same step would have left it so: the bytes
    // are compared with those in memory, a piece at a time. When the step
    // had passed before the comparison, every later change stamps the file
    // anew, and the stamp alone is trusted from then on. (A change during
    // the comparison is after the step, so it shows in the stamp too.)
    const bool settled = !stampTooRecent(stamp_);
    if (!fileHolds(name_, bytes_))
      load();
    else if (settled)
      recent_ = false;
  }
  return *this;
}

bool MealFile::unchangedSince(std::uint64_t generation) {
  refresh();
  return generation_ == generation;
}

bool MealFile::changedOnDisk() const {
  if (disk().stamp(name_) != stamp_) return true;
  return recent_ && stamp_.exists && !fileHolds(name_, bytes_);
}

std::string_view MealFile::bytes(long n) const {
  if (n < 1) raise(err::BadRecordNumber, "record " + std::to_string(n) + " of " + name_);
  if (n > count()) raise(err::InputPastEnd, "record " + std::to_string(n) + " of " + name_);
  return std::string_view(bytes_).substr(static_cast<std::size_t>(n - 1) * Length, Length);
}

void MealFile::indexDates() {
  static_assert(MealRecord::MealDate.width == sizeof(std::uint64_t));
  dates_.resize(static_cast<std::size_t>(count()));
  for (std::size_t k = 0; k < dates_.size(); ++k)
    std::memcpy(&dates_[k], bytes_.data() + k * Length + MealRecord::MealDate.offset, sizeof(std::uint64_t));
}

long MealFile::findDate(std::string_view date, long from) const {
  if (date.size() != sizeof(std::uint64_t)) return 0;
  std::uint64_t key = 0;
  std::memcpy(&key, date.data(), sizeof key);
  const auto n = static_cast<long>(dates_.size());
  for (long pos = std::max(from, 1L); pos <= n; ++pos)
    if (dates_[static_cast<std::size_t>(pos - 1)] == key) return pos;
  return 0;
}

const MealStretches& MealFile::stretches() const {
  if (!stretches_ || stretchesGeneration_ != generation_) {
    stretches_ = mealStretchesOf(std::string_view(bytes_).substr(0, static_cast<std::size_t>(count()) * Length));
    stretchesGeneration_ = generation_;
  }
  return *stretches_;
}

bool MealFile::holds(long n, std::string_view record) {
  refresh();
  return n >= 1 && n <= count() && bytes(n) == record;
}

void MealFile::adopt(std::string content) {
  bytes_ = std::move(content);
  loaded_ = true;
  generation_ = nextGeneration();
  indexDates();
  stampNow();
}

std::string strayBytesNote(const std::string& fileName, long stray) {
  return "The meal file " + fileName + " is damaged:\nit ends in " + std::to_string(stray) +
         (stray == 1 ? " stray byte" : " stray bytes") +
         ", part of a record.\nNothing is written to it until they are set\naside, as meal entry, review and copy offer.\n" +
         "It has not been changed.";
}

void MealFile::requireWhole() const {
  if (strayBytes() != 0) raiseNoted(StrayBytesError, strayBytesNote(name_, strayBytes()));
}

void MealFile::requireWholeOnDisk() {
  if (fileExists(name_)) refresh().requireWhole();
}

std::string strayBytesAsideName(const std::string& fileName) {
  std::string aside = fileName + ".partial";
  for (int n = 2; fileExists(aside); ++n) aside = fileName + ".partial" + std::to_string(n);
  return aside;
}

std::string MealFile::setStrayBytesAside() {
  refresh();
  const auto whole = static_cast<std::size_t>(count()) * Length;
  if (whole == bytes_.size()) return {};
  const std::string aside = strayBytesAsideName(name_);
  // One change, the bytes kept first: they end in both or in the meal file
  // alone, never in neither.
  std::string content = bytes_.substr(0, whole);
  FileChange change;
  change.put(aside, bytes_.substr(whole)).put(name_, content);
  change.make();
  adopt(std::move(content));
  return aside;
}

void MealFile::append(std::string_view record) {
  if (record.size() != Length) raise(err::IllegalCall, "a meal record is 127 bytes");
  for (int attempt = 0; attempt < 3; ++attempt) {
    refresh();
    const FileStamp named = disk().stamp(name_);
    const long n = count() + 1;
    {
      RecordFile file(name_, MealRecord::Length);
      // The file opened is the one in memory: one brought in since the
      // refresh is read, and the record goes after its last one.
      if (file.sizeBytes() != bytes_.size()) {
        load();
        continue;
      }
      requireWhole();
      file.write(n, record);
    }
    const FileStamp now = disk().stamp(name_);
    if (now.inode == named.inode && now.device == named.device) {
      bytes_.resize(static_cast<std::size_t>(n - 1) * Length);
      bytes_.append(record);
      // One date more in the index, not the whole file indexed again.
      dates_.emplace_back();
      std::memcpy(&dates_.back(), record.data() + MealRecord::MealDate.offset, sizeof(std::uint64_t));
      generation_ = nextGeneration();
      stampNow();
      return;
    }
    // Another version took the file's place while the record was written:
    // it went into that version, or into the one replaced, and then goes
    // again into this one.
    load();
    if (n <= count() && bytes(n) == record) return;
  }
  raiseChangedElsewhere(name_);
}

void MealFile::replace(long n, std::string_view record) {
  refresh();
  requireWhole();
  bytes(n);  // errors 63 and 62 before anything is written
  if (record.size() != Length) raise(err::IllegalCall, "a meal record is 127 bytes");
  std::string content = bytes_;
  content.replace(static_cast<std::size_t>(n - 1) * Length, Length, record);
  rewrite(std::move(content));
}

void MealFile::rewrite(std::string content, const std::string& olderScratch) {
  // What is written was worked out from the bytes in memory: a file that is
  // no longer those is not overwritten.
  if (changedOnDisk()) raiseChangedElsewhere(name_);
  // The content was made from the records in memory: a part of one there
  // would be lost without a word.
  requireWhole();
  if (!olderScratch.empty() && fileExists(olderScratch)) deleteFile(olderScratch);
  changeFile(name_, content);
  adopt(std::move(content));
}

}  // namespace mw
