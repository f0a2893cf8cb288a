/*
 * Checks that a scratch file is replaced whole by a rename, is left alone when it already holds
 * the bytes, and can only be named inside the current folder. File stamps and inodes tell a new
 * file from an untouched one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/error.h"
#include "platform/file_stamp.h"
#include "store/files.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

namespace {

using mwtest::errorOf;
using mwtest::TempFolder;
namespace fs = std::filesystem;

TEST(ScratchFile, ReplacesTheWholeFileByRenameAndKeepsItsMode) {
  TempFolder tf;
  // Longer than the new text, so writing over it without cutting it would leave a tail.
  TempFolder::write("total.tmp", "120,0,0,0,0,0,0\r\nand more that must go");
  // A rename brings in the new file's own mode, so the old one has to be carried over.
  fs::permissions("total.tmp", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  mw::writeScratchFile("total.tmp", "0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(TempFolder::read("total.tmp"), "0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(fs::status("total.tmp").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  mw::writeScratchFile("date.tmp", "\"05/05/94\"\r\n");  // a new one
  EXPECT_EQ(TempFolder::read("date.tmp"), "\"05/05/94\"\r\n");
  int files = 0;
  for (const auto& e : fs::directory_iterator(".")) files += e.is_regular_file();
  // The two are total.tmp and date.tmp; a leftover would be a third.
  EXPECT_EQ(files, 2) << "no temporary file is left";
}

TEST(ScratchFile, AFileHoldingTheBytesAlreadyIsLeftAsItIs) {
  TempFolder tf;
  mw::writeScratchFile("date.tmp", "\"05/05/94\"\r\n");
  const mw::FileStamp first = mw::fileStamp("date.tmp");
  mw::writeScratchFile("date.tmp", "\"05/05/94\"\r\n");
  EXPECT_EQ(mw::fileStamp("date.tmp"), first) << "not written again";
  mw::writeScratchFile("date.tmp", "\"05/06/94\"\r\n");
  EXPECT_EQ(TempFolder::read("date.tmp"), "\"05/06/94\"\r\n");
  EXPECT_NE(mw::fileStamp("date.tmp").inode, first.inode) << "a new file renamed over it";
}

TEST(ScratchFile, ANameOutsideTheFolderOrNoneIsRefused) {
  TempFolder tf;
  for (const char* name : {"", "../date.tmp", "sub/date.tmp"})
    EXPECT_EQ(errorOf([&] { mw::writeScratchFile(name, "x"); }), mw::err::BadFileName) << name;
}

}  // namespace
