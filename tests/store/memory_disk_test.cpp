// The file services over the in-memory disk: a full disk and a refused
// rename are easy to stage here, and what is left is plain to see.
#include "platform/memory_disk.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "store/files.h"
#include "support/error_of.h"

namespace {

using mwtest::errorOf;

TEST(MemoryDisk, AnAppendThatDoesNotFitLeavesNoHalfRecord) {
  mw::MemoryDisk memory;
  mw::UseDisk use(memory);
  memory.files["diet.mfl"] = std::string(127, 'a');
  mw::RecordFile f("diet.mfl", 127);
  memory.freeBytes = 100;  // less than one record
  EXPECT_EQ(errorOf([&] { f.append(std::string(127, 'b')); }), mw::err::DiskFull);
  EXPECT_EQ(memory.files["diet.mfl"], std::string(127, 'a'));
  memory.freeBytes = 127;
  f.append("short");  // padded with blanks to the record length
  EXPECT_EQ(memory.files["diet.mfl"], std::string(127, 'a') + "short" + std::string(122, ' '));
  EXPECT_EQ(f.count(), 2);
}

TEST(MemoryDisk, ARewriteThatDoesNotFitKeepsTheOldFile) {
  mw::MemoryDisk memory;
  mw::UseDisk use(memory);
  mw::writeItemLine("master.dat", {mw::Item::of(std::string("diet")), mw::Item::of(1.5)});
  EXPECT_EQ(memory.files["master.dat"], "\"diet\",1.5\r\n");
  memory.freeBytes = 3;
  EXPECT_EQ(errorOf([] { mw::writeItemLine("master.dat", {mw::Item::of(std::string("other"))}); }), mw::err::DiskFull);
  EXPECT_EQ(memory.files["master.dat"], "\"diet\",1.5\r\n");
}

TEST(MemoryDisk, WholeFileCallsGiveTheNumbersOfTheRealDisk) {
  mw::MemoryDisk memory;
  mw::UseDisk use(memory);
  memory.files["a"] = "1";
  memory.files["b"] = "2";
  EXPECT_EQ(errorOf([] { mw::renameFile("a", "b"); }), mw::err::FileExists);
  EXPECT_EQ(errorOf([] { mw::readWholeFile("gone"); }), mw::err::FileNotFound);
  EXPECT_EQ(errorOf([] { mw::deleteFile("gone"); }), mw::err::FileNotFound);
  EXPECT_EQ(errorOf([] { mw::copyFile("gone", "c"); }), mw::err::FileNotFound);
  mw::replaceFile("a", "b");
  EXPECT_FALSE(mw::fileExists("a"));
  EXPECT_EQ(mw::readWholeFile("b"), "1");
  mw::copyFile("b", "c");
  EXPECT_EQ(mw::fileSize("c"), 1u);
}

}  // namespace
