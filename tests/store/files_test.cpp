/*
 * Checks the layer that the data files rest on: fixed-length record files, files of quoted and
 * comma-separated items, and operations on whole files such as atomic writing, copying and
 * renaming. The tests work in a temporary folder, write through one call and then compare raw
 * bytes or read back through another, so both directions are held to the same format. Failures are
 * compared by error number through errorOf, which gives 0 when nothing was raised. Several tests
 * end by counting the folder's entries, which shows temporary files left behind. The last two
 * check plain rules without files: which names are accepted and how large an array may be.
 */
#include "store/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <random>

#include "base/error.h"
#include "platform/disk.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

namespace {

using mwtest::TempFolder;

using mwtest::errorOf;

// Names the temporary files of the rewrites may leave behind.
int entriesIn(const std::filesystem::path& folder) {
  int n = 0;
  // The iterator leaves out the folder's own dot entries and does not go into subfolders, so the
  // count is that of the direct entries.
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

TEST(RecordFile, OpeningAMissingFileCreatesItEmpty) {
  TempFolder folder;
  mw::RecordFile f("diet.mfl", 127);
  EXPECT_TRUE(mw::fileExists("diet.mfl"));
  EXPECT_EQ(f.sizeBytes(), 0u);
  EXPECT_EQ(f.count(), 0);
  // Record 1 is a valid number that the file does not reach yet, hence the end-of-file error and
  // not BadRecordNumber.
  EXPECT_EQ(errorOf([&] { f.read(1); }), mw::err::InputPastEnd);
}

TEST(RecordFile, CountDropsAPartialRecord) {
  TempFolder folder;
  // Sizes on both sides of a record's end: 126 bytes are one short of the first record, 253 one
  // short of the second, and 254 are exactly two.
  const std::pair<std::size_t, long> cases[] = {{0, 0}, {126, 0}, {127, 1}, {253, 1}, {254, 2}};
  for (auto [bytes, records] : cases) {
    TempFolder::write("x.mfl", std::string(bytes, 'a'));
    mw::RecordFile f("x.mfl", 127);
    EXPECT_EQ(f.count(), records) << bytes << " bytes";
  }
}

TEST(RecordFile, ReadWriteAndAppendPlaceRecordsByNumber) {
  TempFolder folder;
  {
    mw::RecordFile f("d.dsc", 26);
    f.append("APPLE");
    f.append(std::string(30, 'B'));  // cut to the record length
    // Writing at count + 1 is the one way for write to lengthen the file here: two records stand,
    // so number 3 is the next.
    f.write(3, "CHERRY");            // count + 1 appends as well
    f.write(2, "BANANA");            // in place
    f.sync();
    EXPECT_EQ(f.count(), 3);
    // A read gives the full 26 bytes, so the 6 letters come back with 20 blanks. None of the 26
    // B's that stood there may show through.
    EXPECT_EQ(f.read(2), "BANANA" + std::string(20, ' '));
  }
  // Read after the block has closed the record file. The three records take 78 bytes with no line
  // ends or separators between them.
  std::string bytes = TempFolder::read("d.dsc");
  EXPECT_EQ(bytes, "APPLE" + std::string(21, ' ') + "BANANA" + std::string(20, ' ') + "CHERRY" + std::string(20, ' '));
  // A file opened again reads what was written.
  mw::RecordFile again("d.dsc", 26);
  EXPECT_EQ(again.read(1), "APPLE" + std::string(21, ' '));
  EXPECT_EQ(again.read(3).substr(0, 6), "CHERRY");
}

TEST(RecordFile, AppendAfterAPartialRecordKeepsWholeRecords) {
  TempFolder folder;
  TempFolder::write("m.mfl", std::string(127, 'a') + "half");
  mw::RecordFile f("m.mfl", 127);
  // The file has 127 + 4 bytes. The new record starts at byte 127, over "half", and ends at 254;
  // added at the very end it would start at 131 and every later read of it would be shifted.
  f.append("new");
  EXPECT_EQ(f.sizeBytes(), 254u);
  EXPECT_EQ(f.read(2).substr(0, 4), "new ");
}

TEST(RecordFile, BadRecordNumbers) {
  TempFolder folder;
  mw::RecordFile f("r.dat", 10);
  f.append("one");
  EXPECT_EQ(errorOf([&] { f.read(0); }), mw::err::BadRecordNumber);
  EXPECT_EQ(errorOf([&] { f.read(-1); }), mw::err::BadRecordNumber);
  EXPECT_EQ(errorOf([&] { f.write(0, "x"); }), mw::err::BadRecordNumber);
  // The position of such a record, its number times 10, does not fit in a long, so the number has
  // to be refused before the position is worked out.
  EXPECT_EQ(errorOf([&] { f.write(std::numeric_limits<long>::max(), "x"); }), mw::err::BadRecordNumber);
  // Reading at count + 1 is an end-of-file error, whereas write takes the same number as an
  // append.
  EXPECT_EQ(errorOf([&] { f.read(2); }), mw::err::InputPastEnd);
  // The refused calls must not have lengthened the file on the way.
  EXPECT_EQ(f.count(), 1);
}

TEST(RecordFile, OpenFailures) {
  TempFolder folder;
  EXPECT_EQ(errorOf([] { mw::RecordFile f("nofolder/x.mfl", 127); }), mw::err::PathNotFound);
  EXPECT_EQ(errorOf([] { mw::RecordFile f("", 127); }), mw::err::BadFileName);
  std::filesystem::create_directory("adir");
  // Only some error is asked for here, as the test does not settle which number opening a folder
  // gives.
  EXPECT_NE(errorOf([] { mw::RecordFile f("adir", 127); }), 0);
}

TEST(ItemFile, LinesAreWrittenByteForByte) {
  TempFolder folder;
  // Text items stand in quotes, numbers do not, and a line ends with carriage return and line
  // feed.
  mw::writeItemLine("master.dat", {mw::Item::of(std::string("diet"))});
  EXPECT_EQ(TempFolder::read("master.dat"), "\"diet\"\r\n");

  std::vector<mw::Item> totals{mw::Item::of(120.0)};
  for (int i = 0; i < 6; ++i) totals.push_back(mw::Item::of(0.0));
  mw::writeItemLine("total.tmp", totals);
  EXPECT_EQ(TempFolder::read("total.tmp"), "120,0,0,0,0,0,0\r\n");

  // The second line replaces the first instead of following it. A fraction is written without a
  // leading zero, as .5, unlike the 0.5 of the diary's CSV.
  mw::writeItemLine("total.tmp", {mw::Item::of(-15.0), mw::Item::of(0.5), mw::Item::of(std::string("a b"))});
  EXPECT_EQ(TempFolder::read("total.tmp"), "-15,.5,\"a b\"\r\n");

  // Each inner list becomes one line of the file.
  mw::writeItemFile("filedata.lst", {{mw::Item::of(std::string("diet"))}, {mw::Item::of(std::string("lean"))}});
  EXPECT_EQ(TempFolder::read("filedata.lst"), "\"diet\"\r\n\"lean\"\r\n");
  // Only the written files are left: no temporary file stays behind.
  EXPECT_EQ(entriesIn(folder.path()), 3);
}

TEST(ItemFile, ReaderTakesItemsAsWritten) {
  TempFolder folder;
  mw::writeItemLine("master.dat", {mw::Item::of(std::string("diet"))});
  mw::ItemReader master("master.dat");
  EXPECT_EQ(master.text(), "diet");
  // The line end after the last item belongs to that item: the two bytes still in the file must
  // not count as another, empty one.
  EXPECT_TRUE(master.atEnd());
  EXPECT_EQ(errorOf([&] { master.text(); }), mw::err::InputPastEnd);

  mw::writeItemLine("total.tmp", {mw::Item::of(120.0), mw::Item::of(-7.0), mw::Item::of(0.0)});
  mw::ItemReader totals("total.tmp");
  EXPECT_EQ(totals.number(), 120);
  EXPECT_EQ(totals.number(), -7);
  EXPECT_EQ(totals.number(), 0);
  EXPECT_EQ(errorOf([&] { totals.number(); }), mw::err::InputPastEnd);
}

// A text to be read and the items that text() must give until atEnd, in order.
struct ReadCase {
  const char* content;
  std::vector<std::string> items;
};

TEST(ItemFile, ReaderRules) {
  // Commas and line ends separate alike. Quotes decide what belongs to an item: inside them commas
  // and leading blanks are kept, outside them blanks around an item go.
  const ReadCase cases[] = {
      {"1,22\r\n", {"1", "22"}},
      {"1\r\n22\r\n", {"1", "22"}},          // the same two items on two lines
      {" 1 , 22 \n", {"1", "22"}},           // blanks before skipped, trailing dropped
      {"\"a, b\",c\r\n", {"a, b", "c"}},     // a comma inside quotes belongs to the text
      {"  \" lead\"  ,x", {" lead", "x"}},   // the text between quotes is kept as it stands
      {"\"open\r\nnext", {"open", "next"}},  // an unclosed quote ends at the line end
      {"a,,b", {"a", "", "b"}},              // an empty item between commas
      {"\"diet\"\r\n\x1a", {"diet"}},        // the old end-of-file mark is no item
      {"x y z", {"x y z"}},
  };
  for (const auto& c : cases) {
    // Reads straight from memory, so the rules are checked without a file in between.
    auto r = mw::ItemReader::fromText(c.content);
    std::vector<std::string> got;
    while (!r.atEnd()) got.push_back(r.text());
    EXPECT_EQ(got, c.items) << '"' << c.content << '"';
  }
}

TEST(ItemFile, NumbersAndMissingFiles) {
  TempFolder folder;
  TempFolder::write("chk.s", " 1 ,  22\r\n");
  mw::ItemReader chk("chk.s");
  // number() takes items under the same blank rules as text(): " 1 " and "  22" give 1 and 22.
  EXPECT_EQ(chk.number(), 1);
  EXPECT_EQ(chk.number(), 22);
  EXPECT_EQ(errorOf([] { mw::ItemReader r("master.dat"); }), mw::err::FileNotFound);
  TempFolder::write("empty.dat", "");
  mw::ItemReader empty("empty.dat");
  // An empty file opens without an error and fails only when an item is taken; a missing one
  // already fails on opening.
  EXPECT_TRUE(empty.atEnd());
  EXPECT_EQ(errorOf([&] { empty.text(); }), mw::err::InputPastEnd);
}

TEST(WholeFiles, AtomicWriteReplacesContentAndKeepsTheMode) {
  TempFolder folder;
  TempFolder::write("f.lst", "old content that is longer");
  // An atomic write puts a new file in the old one's place, and that would have a default mode
  // unless the old one is carried over.
  std::filesystem::permissions("f.lst", std::filesystem::perms(0640));
  // Shorter than the old content, so a write that left the old tail standing would be noticed.
  mw::writeFileAtomic("f.lst", "new");
  EXPECT_EQ(mw::readWholeFile("f.lst"), "new");
  EXPECT_EQ(std::filesystem::status("f.lst").permissions() & std::filesystem::perms::all, std::filesystem::perms(0640));
  EXPECT_EQ(entriesIn(folder.path()), 1);
  EXPECT_EQ(errorOf([] { mw::writeFileAtomic("missing/f.lst", "x"); }), mw::err::PathNotFound);
  EXPECT_EQ(errorOf([] { mw::readWholeFile("none.dat"); }), mw::err::FileNotFound);
}

TEST(WholeFiles, ReadWholeFileReadsEveryByte) {
  TempFolder folder;
  // The sizes lie at and just past 65536 bytes, where a reading in pieces may go wrong. The
  // largest is 32767 records of 127 bytes, which is no multiple of 65536 and so ends in a partial
  // piece.
  for (std::size_t size :
       {std::size_t{0}, std::size_t{1}, std::size_t{65536}, std::size_t{65537}, std::size_t{4161409}}) {
    std::string content(size, 'x');
    // Every 127th byte gets a letter that depends on its place, such as 'a' at 0 and 'u' at 254,
    // so that pieces swapped or read twice do not pass for the right content.
    for (std::size_t i = 0; i < size; i += 127) content[i] = static_cast<char>('a' + i % 26);
    TempFolder::write("f.dat", content);
    // Compared inside EXPECT_TRUE so that a failure prints the size and not megabytes of text.
    EXPECT_TRUE(mw::readWholeFile("f.dat") == content) << size;
  }
  // A file whose size is not known beforehand (the kernel reports 0) is read
  // to its end all the same.
  const std::string status = mw::readWholeFile("/proc/self/status");
  // rfind with position 0 can match only at the start, so this checks that the text begins with
  // "Name:".
  EXPECT_EQ(status.rfind("Name:", 0), 0u);
  EXPECT_NE(status.find("\nPid:"), std::string::npos);
}

TEST(WholeFiles, FileHoldsComparesEveryByte) {
  TempFolder folder;
  std::string content(4161409, 'x');
  for (std::size_t i = 0; i < content.size(); i += 127) content[i] = static_cast<char>('a' + i % 26);
  TempFolder::write("f.dat", content);
  EXPECT_TRUE(mw::fileHolds("f.dat", content));
  // A missing file does not hold even empty content, while an existing empty file does, as the
  // last check shows.
  EXPECT_FALSE(mw::fileHolds("none.dat", ""));
  // One byte other in each place a piece of the reading may start or end.
  for (std::size_t at : {std::size_t{0}, std::size_t{65535}, std::size_t{65536}, content.size() - 1}) {
    std::string other = content;
    // The content is made of lower-case letters, so '#' differs from the byte at whichever place
    // it is put.
    other[at] = '#';
    EXPECT_FALSE(mw::fileHolds("f.dat", other)) << at;
  }
  // Content one byte shorter and one byte longer must both fail; in the longer one the whole file
  // matches as its beginning, so the comparison must not stop there.
  EXPECT_FALSE(mw::fileHolds("f.dat", content.substr(1)));
  EXPECT_FALSE(mw::fileHolds("f.dat", content + "x"));
  TempFolder::write("empty.dat", "");
  EXPECT_TRUE(mw::fileHolds("empty.dat", ""));
}

TEST(WholeFiles, SizesAndExistence) {
  TempFolder folder;
  EXPECT_FALSE(mw::fileExists("a.dat"));
  // The size of a missing file is 0 and no error, so a size of 0 cannot tell missing from empty;
  // fileExists can.
  EXPECT_EQ(mw::fileSize("a.dat"), 0u);
  TempFolder::write("a.dat", std::string(253, 'x'));
  EXPECT_TRUE(mw::fileExists("a.dat"));
  EXPECT_EQ(mw::fileSize("a.dat"), 253u);
  EXPECT_GT(mw::freeSpace(), 0u);
  EXPECT_GT(mw::freeSpace(folder.path().string()), 0u);
  EXPECT_EQ(errorOf([] { mw::freeSpace("no/such/folder"); }), mw::err::FileNotFound);
}

TEST(WholeFiles, DeleteAndRenameErrors) {
  TempFolder folder;
  EXPECT_EQ(errorOf([] { mw::deleteFile("gone.mfl"); }), mw::err::FileNotFound);
  TempFolder::write("a.mfl", "A");
  TempFolder::write("b.mfl", "B");
  EXPECT_EQ(errorOf([] { mw::renameFile("none.mfl", "c.mfl"); }), mw::err::FileNotFound);
  // renameFile refuses a target that exists. Putting one file over another is the work of
  // replaceFile.
  EXPECT_EQ(errorOf([] { mw::renameFile("a.mfl", "b.mfl"); }), mw::err::FileExists);
  EXPECT_EQ(TempFolder::read("b.mfl"), "B");  // the existing file is untouched
  // A missing folder on either side gives PathNotFound, while a missing file in a folder that
  // exists gives FileNotFound.
  EXPECT_EQ(errorOf([] { mw::renameFile("a.mfl", "nofolder/a.mfl"); }), mw::err::PathNotFound);
  EXPECT_EQ(errorOf([] { mw::renameFile("nofolder/a.mfl", "x.mfl"); }), mw::err::PathNotFound);

  mw::renameFile("a.mfl", "c.mfl");
  EXPECT_FALSE(mw::fileExists("a.mfl"));
  EXPECT_EQ(TempFolder::read("c.mfl"), "A");
  mw::deleteFile("c.mfl");
  EXPECT_FALSE(mw::fileExists("c.mfl"));
}

TEST(WholeFiles, RenameAcrossFileSystemsIsError74) {
  TempFolder folder;
  // /dev/shm is a separate file system on Linux; skip where it is not.
  if (!std::filesystem::is_directory("/dev/shm") || mw::SameFileSystem(".", "/dev/shm"))
    GTEST_SKIP() << "no second file system to rename onto";
  TempFolder::write("a.mfl", "A");
  // The name lies outside the temporary folder, so a random number keeps runs at the same time
  // apart.
  std::string target = "/dev/shm/mwtest-rename-" + std::to_string(std::random_device{}());
  // The rename does not fall back on copying: it fails, and the source must still be there.
  EXPECT_EQ(errorOf([&] { mw::renameFile("a.mfl", target); }), mw::err::RenameAcrossDisks);
  EXPECT_TRUE(mw::fileExists("a.mfl"));
  // Clears the target in case the rename did go through; remove raises nothing when there is no
  // such file.
  std::filesystem::remove(target);
}

TEST(WholeFiles, ReplaceAndCopy) {
  TempFolder folder;
  TempFolder::write("diet.mfl", "old");
  TempFolder::write("mealtemp.tmp", "kept records");
  mw::replaceFile("mealtemp.tmp", "diet.mfl");
  EXPECT_FALSE(mw::fileExists("mealtemp.tmp"));
  EXPECT_EQ(TempFolder::read("diet.mfl"), "kept records");
  // The first call has used up the source. The second must find that out before it touches the
  // target.
  EXPECT_EQ(errorOf([] { mw::replaceFile("mealtemp.tmp", "diet.mfl"); }), mw::err::FileNotFound);
  EXPECT_EQ(TempFolder::read("diet.mfl"), "kept records");

  std::string big(200000, '\0');
  // As 7 is odd, the low byte of i * 7 runs through all 256 values, zero and line ends included,
  // so a copy that treats the content as text would fail.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  TempFolder::write("big.mfl", big);
  TempFolder::write("copy.mfl", "to be replaced");
  mw::copyFile("big.mfl", "copy.mfl");
  EXPECT_EQ(TempFolder::read("copy.mfl"), big);
  mw::copyFile("big.mfl", "fresh.mfl");
  EXPECT_EQ(TempFolder::read("fresh.mfl"), big);
  EXPECT_EQ(errorOf([] { mw::copyFile("none.mfl", "x.mfl"); }), mw::err::FileNotFound);
  // A copy that fails on its source must not leave an empty target behind.
  EXPECT_FALSE(mw::fileExists("x.mfl"));
  EXPECT_EQ(errorOf([] { mw::copyFile("big.mfl", "nofolder/x.mfl"); }), mw::err::PathNotFound);
  EXPECT_EQ(entriesIn(folder.path()), 4);  // diet, big, copy, fresh: no temporary left
}

TEST(WholeFiles, SafeFileNames) {
  // Refused are the empty name, the two dot names, both kinds of slash, control characters
  // including 7F hex, and the double quote. Blanks, inner dots and bytes from 80 hex up, as in
  // "caf\x82", are accepted.
  const std::pair<const char*, bool> cases[] = {
      {"diet", true},     {"my diet", true}, {"a.b", true},    {"", false},     {".", false},
      {"..", false},      {"a/b", false},    {"a\\b", false},  {"a\tb", false}, {"a\x7f", false},
      {"\x1b[2J", false}, {"caf\x82", true}, {"ab\"c", false}, {"\"", false},
  };
  for (auto [name, safe] : cases) EXPECT_EQ(mw::isSafeFileName(name), safe) << '"' << name << '"';
}

TEST(MemoryArrays, SixtyFourKilobyteLimit) {
  // The bounds are inclusive and the limit is 65536 bytes: 5461 elements of 12 take 65532 and fit,
  // 5462 take 65544 and do not. With size 1, 0 to 65535 fills it exactly.
  const struct {
    long lower, upper, size;
    int error;
  } cases[] = {
      {1, 5461, 12, 0},  // the sort's largest index fits
      {1, 5462, 12, mw::err::IndexOutOfRange},
      {0, 65535, 1, 0},
      {0, 65536, 1, mw::err::IndexOutOfRange},
      {1, 0, 12, mw::err::IndexOutOfRange},  // an empty file gives upper below lower
      {5, 5, 12, 0},
      {-2147483647L, 2147483647L, 1, mw::err::IndexOutOfRange},
      {1, 1, 1L << 40, mw::err::IndexOutOfRange},
  };
  // The two extreme cases check the arithmetic itself: the widest bounds span 4294967295 elements,
  // more than 32 bits can hold with a sign, and one element of 2 to the 40th bytes must not shrink
  // to 0 by being cut to 32 bits.
  for (const auto& c : cases)
    EXPECT_EQ(errorOf([&] { mw::checkArray(c.lower, c.upper, c.size); }), c.error)
        << c.lower << " to " << c.upper << " of " << c.size;
}

}  // namespace
