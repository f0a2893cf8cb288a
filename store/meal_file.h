#pragma once
// The owner of a meal file for the run of a program (the DataSet holds it):
// the whole file is read at once (at most 32,767 records of 127 bytes, about 4.2 MB) and every
// listing, table and pass is served from memory. Before it serves, the owner
// looks at the file's stamp (inode, size, modification time) and reads it
// again only when it changed, so a listing still shows the file as it is.
// Every write goes to the disk first: an append writes one whole record, a
// rewrite is a FileChange (store/file_change.h) of the file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_stamp.h"
#include "store/meal_stretches.h"
#include "store/records.h"

namespace mw {

// A record as a listing showed it: its position in the file (0 for no
// record) and its bytes at the time.
struct ListedRecord {
  long position = 0;
  std::string bytes;
  // The file's generation when it was listed (0: not known).
  std::uint64_t generation = 0;
};

class MealFile {
 public:
  // Record numbers and counts are 16-bit: a meal file holds at most this many.
  static constexpr long MaxRecords = 32767;

  explicit MealFile(std::string fileName);
  const std::string& fileName() const { return name_; }

  // Brings the records in memory up to the file. A missing file is created
  // empty, as every reader of the meal file does.
  MealFile& refresh();

  // Whole records; a trailing part of one is not counted.
  long count() const { return static_cast<long>(bytes_.size() / MealRecord::Length); }
  // Record n from 1: error 63 below 1, 62 past the last.
  std::string_view bytes(long n) const;
  MealRecord record(long n) const { return MealRecord(std::string(bytes(n))); }
  std::string_view date(long n) const {
    return bytes(n).substr(MealRecord::MealDate.offset, MealRecord::MealDate.width);
  }
  // The first record from `from` on whose MealDate is `date` (8 characters),
  // or 0 when there is none: the listings of one date scan the whole file.
  long findDate(std::string_view date, long from = 1) const;
  // The file's bytes as last read or written.
  const std::string& content() const { return bytes_; }
  // The MealDate of every record, record 1 first, each as its 8 bytes in one
  // number: a pass over the dates reads 256 KB, not the whole file.
  const std::vector<std::uint64_t>& dateIndex() const { return dates_; }
  // Goes up whenever the bytes in memory change, so what is worked out from
  // them can be kept until then.
  std::uint64_t generation() const { return generation_; }
  // The stretch table of the records in memory, worked out again only when
  // they changed, so every F8 after the first costs no more than its window.
  const MealStretches& stretches() const;

  // After a refresh: whether the bytes are still those of `generation`
  // (nothing changed the file since a screen showed it).
  bool unchangedSince(std::uint64_t generation);

  // After a refresh: whether record n is still exactly `record` (a listing
  // that chose it may act on it).
  bool holds(long n, std::string_view record);
  bool holds(const ListedRecord& listed) { return holds(listed.position, listed.bytes); }

  // The bytes after the last whole record (part of one), 0 when the file
  // ends on a whole record. Nothing is written to a file that has them
  // until they are set aside: every write below raises `strayBytesNote`.
  long strayBytes() const { return static_cast<long>(bytes_.size() % MealRecord::Length); }
  void requireWhole() const;
  // The same for the file as it is now, when it exists (a sort of a file
  // that is not there is the sort's own error).
  void requireWholeOnDisk();
  // The stray bytes kept in <name>.partial (or .partial2, ... when that is
  // taken), then the file cut to its whole records through a complete new
  // file; the name they went to.
  std::string setStrayBytesAside();

  // One whole record after the last whole one, in the file as it is then:
  // one that changed is read again first.
  void append(std::string_view record);
  // Record n replaced, through a complete new file.
  void replace(long n, std::string_view record);
  // The whole file replaced by `content`, as a FileChange. A file that
  // changed since it was last read or written here is error 75 and nothing
  // is written. `olderScratch`: the name the older suite built this
  // rewrite under (mealtemp.tmp); a leftover of it is removed first.
  void rewrite(std::string content, const std::string& olderScratch = "");
  // The file was just replaced whole with `content` by a writer of its own
  // (the sort): taken on without reading it back.
  void wrote(std::string content) { adopt(std::move(content)); }

 private:
  void load();
  bool changedOnDisk() const;
  void adopt(std::string content);
  void stampNow();
  void indexDates();

  std::string name_;
  std::string bytes_;
  // The MealDate of every record as 8 bytes in a row: a scan for one date
  // reads 256 KB instead of the whole file.
  std::vector<std::uint64_t> dates_;
  FileStamp stamp_;
  bool loaded_ = false;
  std::uint64_t generation_ = 0;
  mutable std::optional<MealStretches> stretches_;
  mutable std::uint64_t stretchesGeneration_ = 0;
  // The file changed within the file system's clock step before its stamp
  // was taken: a change in the same step would leave the stamp as it is, so
  // the next refresh reads the file again.
  bool recent_ = false;
};

// What the user is told of a meal file that ends in `stray` bytes of part
// of a record (error 62 carries it): the file, the count, and that nothing
// has been written. Its first two lines name the damage alone.
std::string strayBytesNote(const std::string& fileName, long stray);
inline constexpr int StrayBytesError = 62;
// Where setStrayBytesAside would keep them now.
std::string strayBytesAsideName(const std::string& fileName);

}  // namespace mw
