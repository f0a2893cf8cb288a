#include "diary/sortfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "core/sort_model.h"
#include "store/files.h"
#include "support/temp_folder.h"
#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace {

namespace fs = std::filesystem;
using mw::HeadlessConsole;
using mwtest::calendarKey;
using mwtest::TempFolder;

constexpr int Len = 127;

// A meal record: the date text, then a tag that tells records apart.
std::string record(const std::string& date, int tag) {
  std::string r = date + " item " + std::to_string(tag);
  r.resize(Len, '.');
  return r;
}

// Dates on both sides of 1999/2000 and of 2025/2026, and now and then a
// date field that holds no calendar date.
std::string randomDate(std::mt19937& rng) {
  static const char* const notDates[] = {"        ", "13/01/99", "03/01/9 ", "00/12/25", "\xFF\xFF/01/26"};
  if (rng() % 16 == 0) return notDates[rng() % 5];
  static const unsigned years[] = {98, 99, 0, 1, 25, 26};
  char b[16];
  std::snprintf(b, sizeof b, "%02u/%02u/%02u", static_cast<unsigned>(rng() % 12 + 1),
                static_cast<unsigned>(rng() % 31 + 1), years[rng() % 6]);
  return b;
}

std::vector<std::string> randomRecords(long n, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::string> out;
  for (long i = 1; i <= n; ++i) out.push_back(record(randomDate(rng), static_cast<int>(i)));
  return out;
}

std::string join(const std::vector<std::string>& records) {
  std::string s;
  for (const auto& r : records) s += r;
  return s;
}

// The passes with the calendar key: the reference for equal keys too.
std::vector<std::string> referenceOrder(std::vector<std::string> a) {
  return mwtest::gapSortPasses(std::move(a), mwtest::recordKey);
}

std::vector<std::string> filesHere() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The system's operations with a folder standing in for the memory-backed
// file system (the test folder shares its disk with the meal file).
mw::SortPlatform withRamFolder(const std::string& folder) {
  mw::SortPlatform p = mw::SortPlatform::system();
  p.ramDiskFolder = [folder] { return folder; };
  p.sharesFileSystem = [](const std::string&, const std::string&) { return false; };
  return p;
}

mw::SortPlatform withoutRam() {
  mw::SortPlatform p = mw::SortPlatform::system();
  p.ramDiskFolder = [] { return std::string(); };
  return p;
}

// No room beside the meal file for the memory way's copy, so a small file
// takes the disk way too; other folders keep their real free space.
mw::SortPlatform diskWay(mw::SortPlatform p) {
  auto real = p.freeSpace;
  p.freeSpace = [real](const std::string& f) { return f == "." ? std::uint64_t{0} : real(f); };
  return p;
}

TEST(GapSort, EqualKeysEndInTheOrderOfTheSteps) {
  // Traced by hand: gap 2 exchanges B2 with A4, and gap 1 finds nothing
  // more to exchange, so A4 stays ahead of A3.
  std::vector<std::string> keys{"A1", "B2", "A3", "A4"};
  mw::GapSort(
      4, [&](long i, long j) { return keys[i - 1][0] > keys[j - 1][0]; },
      [&](long i, long j) { std::swap(keys[i - 1], keys[j - 1]); });
  EXPECT_EQ(keys, (std::vector<std::string>{"A1", "A4", "A3", "B2"}));
}

TEST(Sortfile, TwoHundredRecordsSortInMemoryByCalendarDate) {
  TempFolder tf;
  auto records = randomRecords(200, 7);
  records[100] = record("02/10/94", 900);
  records[150] = record("01/20/95", 901);
  records[20] = record("01/01/00", 902);
  records[30] = record("12/31/99", 903);
  records[40] = record("01/05/26", 904);
  records[50] = record("12/31/25", 905);
  records[60] = record("12/31/69", 906);  // the last year of this century's two digits
  records[70] = record("01/01/70", 907);  // and the first of the last one
  records[199] = record("ab/cd/ef", 908);
  TempFolder::write("diet.mfl", join(records));
  HeadlessConsole con;
  bool sorted = false;
  mw::SORTFILE(con, "diet.mfl", 1, 8, Len, sorted, withoutRam());
  EXPECT_TRUE(sorted);
  const std::string got = TempFolder::read("diet.mfl");
  EXPECT_EQ(got, join(referenceOrder(records)));
  auto at = [&](const std::string& date, int tag) { return got.find(date + " item " + std::to_string(tag)); };
  const std::pair<std::string, int> ascending[] = {{"ab/cd/ef", 908}, {"01/01/70", 907}, {"02/10/94", 900},
                                                   {"01/20/95", 901}, {"12/31/99", 903}, {"01/01/00", 902},
                                                   {"12/31/25", 905}, {"01/05/26", 904}, {"12/31/69", 906}};
  for (std::size_t i = 1; i < std::size(ascending); ++i)
    EXPECT_LT(at(ascending[i - 1].first, ascending[i - 1].second), at(ascending[i].first, ascending[i].second))
        << ascending[i].first;
  // The lines that are no dates come first, then 01/01/70, the oldest date.
  const std::size_t oldest = at("01/01/70", 907) / Len;
  for (std::size_t i = 0; i * Len < got.size(); ++i)
    EXPECT_EQ(calendarKey(std::string_view(got).substr(i * Len, 8))[0], i < oldest ? '0' : '1') << i;
  EXPECT_EQ(filesHere(), std::vector<std::string>{"diet.mfl"});  // no copy left behind
  EXPECT_EQ(con.keysLeft(), 0u);
}

TEST(Sortfile, MissingOrEmptyFileShowsFileNotFound) {
  for (bool exists : {false, true}) {
    SCOPED_TRACE(exists ? "empty file" : "no file");
    TempFolder tf;
    if (exists) TempFolder::write("diet.mfl", "");
    HeadlessConsole shown;
    shown.type("x ").press(mw::key::Esc);  // ignored by the box
    bool sorted = true;
    EXPECT_THROW(mw::SORTFILE(shown, "diet.mfl", 1, 8, Len, sorted, withoutRam()), mw::ScriptExhausted);
    EXPECT_EQ(shown.text(11, 20, 15), "File not found!");
    EXPECT_EQ(shown.screen().cell(11, 20).fg(), 15);
    EXPECT_EQ(shown.screen().cell(11, 20).bg(), 4);
    EXPECT_NE(shown.screen().rowText(14).find("Okay"), std::string::npos);

    HeadlessConsole con;
    con.screen().setColours(7, 1);
    con.screen().clear();
    con.screen().writeAt(12, 25, "Please hold on...........     ");
    const auto before = con.screen().page(0);
    con.type("x ").press(mw::key::Esc).press(mw::key::Enter);
    mw::SORTFILE(con, "diet.mfl", 1, 8, Len, sorted, withoutRam());
    EXPECT_EQ(con.keysLeft(), 0u);
    EXPECT_FALSE(sorted);
    EXPECT_TRUE(con.screen().page(0) == before);  // the box is gone, the screen whole
    EXPECT_EQ(fs::exists("diet.mfl"), exists);
  }
}

TEST(Sortfile, KeyOutsideTheRecordShowsBadRecordLength) {
  TempFolder tf;
  const std::string content = join(randomRecords(3, 1));
  TempFolder::write("diet.mfl", content);
  bool sorted = false;
  struct Call {
    int start, length, recordLength;
  } calls[] = {{120, 10, 127}, {0, 8, 127}, {1, 8, 0}};
  for (const Call& c : calls) {
    HeadlessConsole one;
    one.type("q");
    EXPECT_THROW(mw::SORTFILE(one, "diet.mfl", c.start, c.length, c.recordLength, sorted, withoutRam()),
                 mw::ScriptExhausted);
    EXPECT_EQ(one.text(11, 20, 18), "Bad record length!");
  }
  EXPECT_EQ(TempFolder::read("diet.mfl"), content);
}

TEST(Sortfile, TrailingBytesStayAfterTheSortedRecords) {
  for (bool onDisk : {false, true}) {
    SCOPED_TRACE(onDisk ? "on disk" : "in memory");
    TempFolder tf;
    auto records = randomRecords(300, 3);
    TempFolder::write("diet.mfl", join(records) + "TAIL!");
    HeadlessConsole con;
    con.type(onDisk ? "Y" : "");
    bool sorted = false;
    mw::SORTFILE(con, "diet.mfl", 1, 8, Len, sorted, onDisk ? diskWay(withoutRam()) : withoutRam());
    EXPECT_TRUE(sorted);
    EXPECT_EQ(TempFolder::read("diet.mfl"), join(referenceOrder(records)) + "TAIL!");
    EXPECT_EQ(filesHere(), std::vector<std::string>{"diet.mfl"});
  }
}

TEST(Sortfile, TooManyRecordsForMemoryAskToUseTheDisk) {
  TempFolder tf;
  auto records = randomRecords(5462, 11);
  const std::string content = join(records);
  TempFolder::write("diet.mfl", content);

  HeadlessConsole no;
  no.type("x").press(mw::key::Esc).type("n");
  bool sorted = false;
  mw::SORTFILE(no, "diet.mfl", 1, 8, Len, sorted, withoutRam());
  EXPECT_FALSE(sorted);
  EXPECT_EQ(no.keysLeft(), 0u);
  EXPECT_EQ(TempFolder::read("diet.mfl"), content);

  HeadlessConsole shown;
  EXPECT_THROW(mw::SORTFILE(shown, "diet.mfl", 1, 8, Len, sorted, withoutRam()), mw::ScriptExhausted);
  EXPECT_EQ(shown.text(11, 20, 34), "Unable to sort in Memory, use Disk");
  EXPECT_EQ(shown.screen().cell(11, 20).bg(), 1);

  HeadlessConsole yes;
  yes.type("Y");
  mw::SORTFILE(yes, "diet.mfl", 1, 8, Len, sorted, withoutRam());
  EXPECT_TRUE(sorted);
  EXPECT_EQ(TempFolder::read("diet.mfl"), join(referenceOrder(records)));
  EXPECT_EQ(filesHere(), std::vector<std::string>{"diet.mfl"});
}

TEST(Sortfile, NoRoomForTheCopyAsksToUseTheDisk) {
  TempFolder tf;
  TempFolder::write("diet.mfl", join(randomRecords(10, 2)));
  HeadlessConsole con;
  con.type("N");
  bool sorted = false;
  mw::SORTFILE(con, "diet.mfl", 1, 8, Len, sorted, diskWay(withoutRam()));
  EXPECT_EQ(con.keysLeft(), 0u);
  EXPECT_FALSE(sorted);
}

TEST(Sortfile, FileShorterThanOneRecordFinishesAtOnceOnYes) {
  TempFolder tf;
  TempFolder::write("diet.mfl", "12/01/95 half a record");
  HeadlessConsole con;
  con.type("y");
  bool sorted = false;
  mw::SORTFILE(con, "diet.mfl", 1, 8, Len, sorted, withoutRam());
  EXPECT_TRUE(sorted);
  EXPECT_EQ(TempFolder::read("diet.mfl"), "12/01/95 half a record");
}

TEST(Sortfile, BothWaysGiveTheSameOrderOnEqualKeys) {
  // Few distinct dates, so most keys are equal to many others.
  std::mt19937 rng(5);
  std::vector<std::string> records;
  const char* dates[] = {"03/01/95", "01/02/95", "12/31/99", "01/01/00", "12/31/25", "01/01/26", "13/13/13"};
  for (int i = 1; i <= 300; ++i) records.push_back(record(dates[rng() % 7], i));
  const std::string expected = join(referenceOrder(records));

  TempFolder tf;
  TempFolder::write("mem.mfl", join(records));
  TempFolder::write("disk.mfl", join(records));
  HeadlessConsole con;
  bool sorted = false;
  mw::SORTFILE(con, "mem.mfl", 1, 8, Len, sorted, withoutRam());
  con.type("y");
  mw::SORTFILE(con, "disk.mfl", 1, 8, Len, sorted, diskWay(withoutRam()));
  EXPECT_EQ(TempFolder::read("mem.mfl"), expected);
  EXPECT_EQ(TempFolder::read("disk.mfl"), expected);
}

TEST(Sortfile, MemoryWayComparesOnlyTenKeyBytes) {
  TempFolder tf;
  // Keys of 12 bytes that agree in their first 10: the memory way keeps the
  // order of the steps for equal keys, the disk way compares all 12.
  std::string a = "AAAAAAAAAAZ", b = "AAAAAAAAAAY";
  a.resize(20, '.');
  b.resize(20, '.');
  TempFolder::write("m.dat", a + b);
  TempFolder::write("d.dat", a + b);
  HeadlessConsole con;
  bool sorted = false;
  mw::SORTFILE(con, "m.dat", 1, 12, 20, sorted, withoutRam());
  EXPECT_EQ(TempFolder::read("m.dat"), a + b);
  con.type("y");
  mw::SORTFILE(con, "d.dat", 1, 12, 20, sorted, diskWay(withoutRam()));
  EXPECT_EQ(TempFolder::read("d.dat"), b + a);
}

// The sort as its steps read, record by record: records i and i + gap are
// compared on their key bytes where they lie in the file, and an exchange
// writes each whole record to the other's place. Bytes after the last whole
// record are not touched.
std::string recordByRecord(std::string file, std::size_t keyStart, std::size_t keyLength, std::size_t length) {
  const long n = static_cast<long>(file.size() / length);
  auto at = [&](long i) { return file.begin() + static_cast<std::ptrdiff_t>((i - 1) * static_cast<long>(length)); };
  // Each record's key worked out once; it travels with its record.
  std::vector<std::string> key(static_cast<std::size_t>(n) + 1);
  for (long i = 1; i <= n; ++i)
    key[i] = calendarKey(std::string_view(file).substr((i - 1) * length + keyStart - 1, keyLength));
  for (long gap = n / 2; gap > 0; gap /= 2) {
    long limit = n - gap, last;
    do {
      last = 0;
      for (long i = 1; i <= limit; ++i)
        if (key[i] > key[i + gap]) {
          std::swap_ranges(at(i), at(i) + static_cast<std::ptrdiff_t>(length), at(i + gap));
          std::swap(key[i], key[i + gap]);
          last = i;
        }
      limit = last;
    } while (last != 0);
  }
  return file;
}

// Nine dates for thousands of records, so most keys equal many others:
// either side of 1999/2000 and 2025/2026, and two that are no dates.
std::vector<std::string> manyEqualKeys(long n) {
  std::mt19937 rng(static_cast<unsigned>(n));
  const char* dates[] = {"03/01/95", "12/31/99", "01/01/00", "07/04/00", "12/31/25",
                         "01/01/26", "02/28/26", "03/01/9 ", "12/12/  "};
  std::vector<std::string> out;
  for (long i = 1; i <= n; ++i) out.push_back(record(dates[rng() % 9], static_cast<int>(i)));
  if (n == 2) out = {record("01/01/00", 1), record("12/31/99", 2)};  // two that must change places
  return out;
}

std::string stableSorted(std::vector<std::string> records) {
  std::stable_sort(records.begin(), records.end(),
                   [](const std::string& a, const std::string& b) { return mwtest::recordKey(a) < mwtest::recordKey(b); });
  return join(records);
}

TEST(Sortfile, BytesEqualTheRecordByRecordStepsAtEverySize) {
  enum Way { Memory, Disk, DiskOnRam };
  struct Case {
    long records;
    std::vector<Way> ways;  // past 5,461 records the memory way cannot hold the index
  } cases[] = {
      {2, {Memory, Disk, DiskOnRam}},
      {5461, {Memory, Disk, DiskOnRam}},
      {5462, {Disk, DiskOnRam}},
      {32767, {Disk, DiskOnRam}},
  };
  for (const Case& c : cases) {
    const auto records = manyEqualKeys(c.records);
    const std::string content = join(records) + "TAIL";
    const std::string expected = recordByRecord(content, 1, 8, Len);
    // The fixture tells the steps from an order that keeps equal keys in
    // file order; at 2 records the two cannot differ.
    if (c.records > 2) {
      EXPECT_NE(expected, stableSorted(records) + "TAIL") << c.records;
    }
    for (Way way : c.ways) {
      SCOPED_TRACE(std::to_string(c.records) + (way == Memory ? " in memory" : way == Disk ? " on disk" : " on ram"));
      TempFolder tf;
      fs::create_directory("ram");
      TempFolder::write("diet.mfl", content);
      mw::SortPlatform p = way == Memory ? withoutRam()
                           : way == Disk ? diskWay(withoutRam())
                                         : diskWay(withRamFolder((tf.path() / "ram").string()));
      std::string window;
      auto write = p.writeWhole;
      HeadlessConsole con;
      p.writeWhole = [&](const std::string& name, std::string_view bytes) {
        window = con.text(20, 28, 23);
        write(name, bytes);
      };
      if (way != Memory) con.type("Y");
      bool sorted = false;
      mw::SORTFILE(con, "diet.mfl", 1, 8, Len, sorted, p);
      EXPECT_TRUE(sorted);
      EXPECT_EQ(con.keysLeft(), 0u);  // the verify box came exactly when the disk way was taken
      EXPECT_TRUE(TempFolder::read("diet.mfl") == expected);
      EXPECT_EQ(window == "Sorting file on Ramdisk", way == DiskOnRam);
      EXPECT_EQ(filesHere(), (std::vector<std::string>{"diet.mfl", "ram"}));
      EXPECT_TRUE(fs::is_empty("ram"));
    }
  }
}

TEST(Sortfile, FailedWriteLeavesTheFileWhole) {
  for (bool onDisk : {false, true}) {
    SCOPED_TRACE(onDisk ? "on disk" : "in memory");
    TempFolder tf;
    const std::string content = join(randomRecords(40, 9));
    TempFolder::write("diet.mfl", content);
    mw::SortPlatform p = onDisk ? diskWay(withoutRam()) : withoutRam();
    p.writeWhole = [](const std::string& name, std::string_view) { mw::raise(mw::err::DiskFull, name); };
    HeadlessConsole con;
    con.type(onDisk ? "Y" : "");
    bool sorted = false;
    try {
      mw::SORTFILE(con, "diet.mfl", 1, 8, Len, sorted, p);
      ADD_FAILURE() << "a failed write went unnoticed";
    } catch (const mw::Error& e) {
      EXPECT_EQ(e.number(), mw::err::DiskFull);
    }
    EXPECT_FALSE(sorted);
    EXPECT_EQ(TempFolder::read("diet.mfl"), content);
    EXPECT_EQ(filesHere(), std::vector<std::string>{"diet.mfl"});
  }
}

// A console that keeps row 20 of the window as the terminal was last sent it.
struct ShownConsole : HeadlessConsole {
  std::string shownRow20;
  void flush() override {
    HeadlessConsole::flush();
    shownRow20 = text(20, 28, 23);
  }
};

TEST(Sortfile, RamDiskWindowStandsWhileTheSortedFileIsWritten) {
  TempFolder tf;
  fs::create_directory("ram");
  const std::string ram = (tf.path() / "ram").string();
  auto records = randomRecords(300, 4);
  TempFolder::write("diet.mfl", join(records));
  mw::SortPlatform p = diskWay(withRamFolder(ram));
  ShownConsole con;
  con.screen().setColours(7, 1);
  con.screen().clear();
  con.screen().writeAt(12, 25, "Please hold on...........     ");
  const auto before = con.screen().page(0);
  std::string shownDuringSort;
  auto write = p.writeWhole;
  p.writeWhole = [&](const std::string& name, std::string_view bytes) {
    shownDuringSort = con.shownRow20;  // on the terminal, not only in the screen model
    write(name, bytes);
  };
  con.type("Y");
  bool sorted = false;
  mw::SORTFILE(con, "diet.mfl", 1, 8, Len, sorted, p);
  EXPECT_TRUE(sorted);
  EXPECT_EQ(shownDuringSort, "Sorting file on Ramdisk");
  EXPECT_EQ(TempFolder::read("diet.mfl"), join(referenceOrder(records)));
  EXPECT_TRUE(fs::is_empty("ram"));
  EXPECT_EQ(filesHere(), (std::vector<std::string>{"diet.mfl", "ram"}));
  EXPECT_EQ(con.screen().page(0), before);
  EXPECT_FALSE(con.pauses().empty());  // the window grew and shrank
}

TEST(Sortfile, NoRamDiskWindowWhereNoFileCouldGoThere) {
  struct Case {
    const char* name;
    bool ramExists;
    std::uint64_t ramFree;
    bool sharesFileSystem;
  } cases[] = {
      {"nothing can be made in the folder", false, 1u << 30, false},
      {"too little room on the ram disk", true, 300 * Len, false},
      {"the file lies on it already", true, 1u << 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder tf;
    if (c.ramExists) fs::create_directory("ram");
    const std::string ram = (tf.path() / "ram").string();
    auto records = randomRecords(300, 8);
    TempFolder::write("diet.mfl", join(records));
    mw::SortPlatform p = withRamFolder(ram);
    p.freeSpace = [&](const std::string& f) { return f == ram ? c.ramFree : std::uint64_t{0}; };
    p.sharesFileSystem = [&](const std::string&, const std::string&) { return c.sharesFileSystem; };
    HeadlessConsole con;
    std::string shownDuringSort;
    auto write = p.writeWhole;
    p.writeWhole = [&](const std::string& name, std::string_view bytes) {
      shownDuringSort = con.text(20, 28, 23);
      write(name, bytes);
    };
    con.type("Y");
    bool sorted = false;
    mw::SORTFILE(con, "diet.mfl", 1, 8, Len, sorted, p);
    EXPECT_TRUE(sorted);
    EXPECT_EQ(shownDuringSort, std::string(23, ' '));
    EXPECT_EQ(TempFolder::read("diet.mfl"), join(referenceOrder(records)));
    EXPECT_TRUE(!c.ramExists || fs::is_empty("ram"));
  }
}

}  // namespace
