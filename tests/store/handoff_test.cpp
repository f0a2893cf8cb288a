/*
 * Checks the small text files through which values are handed on: master.dat for the data set's
 * name, chk.s for a selector, date.tmp for a date and total.tmp for seven whole numbers. Each has
 * a write and a read function that take no path, so the tests work in a temporary folder and
 * compare the exact bytes as well as the values read back. Failures are compared by error number:
 * 53 for a missing file, 62 for too few items, 64 for a bad name and 6 for an overflow.
 */
#include "store/handoff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/error.h"
#include "base/numbers.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

namespace {

using mwtest::TempFolder;

using mwtest::errorOf;

TEST(MasterDat, NameIsWrittenWithQuotesAndReadWithout) {
  TempFolder tmp;
  mw::writeMasterDat("diet");
  EXPECT_EQ(TempFolder::read("master.dat"), "\"diet\"\r\n");
  EXPECT_EQ(mw::readMasterDat(), "diet");
  mw::writeMasterDat("ab");
  EXPECT_EQ(TempFolder::read("master.dat"), "\"ab\"\r\n");
}

TEST(MasterDat, ReadsWhatMwstartWrote) {
  TempFolder tmp;
  // Blanks before the opening quote are dropped, but the one between the quotes belongs to the
  // name.
  TempFolder::write("master.dat", "  \"my diet\"\r\n");
  EXPECT_EQ(mw::readMasterDat(), "my diet");
}

TEST(MasterDat, NameThatCouldLeaveTheFolderIsBadFileName) {
  for (const std::string bytes :
       {"\"../x\"\r\n", "\"a/b\"\r\n", "\"ab\x01\"\r\n", "\"a\tb\"\r\n", "\"\"\r\n", "\"..\"\r\n"}) {
    TempFolder tmp;
    TempFolder::write("master.dat", bytes);
    EXPECT_EQ(errorOf([] { mw::readMasterDat(); }), 64) << bytes;
  }
}

TEST(HandOff, MissingFilesAreFileNotFound) {
  TempFolder tmp;
  EXPECT_EQ(errorOf([] { mw::readMasterDat(); }), 53);
  EXPECT_EQ(errorOf([] { mw::readChk(); }), 53);
  EXPECT_EQ(errorOf([] { mw::readDateTmp(); }), 53);
  EXPECT_EQ(errorOf([] { mw::readTotalTmp(); }), 53);
}

TEST(Chk, SelectorIsTheSecondNumberInEitherForm) {
  // A comma, a line end and blanks around either all separate the numbers, and the first number
  // has no influence on the selector.
  for (const std::string bytes : {"1,22\r\n", "1\r\n22\r\n", " 1 , 22 \r\n", "7,22"}) {
    TempFolder tmp;
    TempFolder::write("chk.s", bytes);
    EXPECT_EQ(mw::readChk().selector, 22) << bytes;
  }
}

TEST(Chk, NumbersAreSinglePrecision) {
  TempFolder tmp;
  TempFolder::write("chk.s", "1,22.1\r\n");
  const double s = mw::readChk().selector;
  // 22.1 rounded to single precision and widened again is about 22.1000004, so comparing a
  // selector read from the file with the double 22.1 fails.
  EXPECT_EQ(s, static_cast<double>(22.1f));
  EXPECT_NE(s, 22.1);
}

TEST(Chk, OnlyAWholeSelectorNamesAnActivity) {
  EXPECT_EQ(mw::wholeSelector(23), 23);
  EXPECT_EQ(mw::wholeSelector(-1), -1);
  // 0 stands for no activity. The huge values and the NaN must be caught before a conversion to an
  // integer, which is undefined for a value out of range.
  for (const double s : {22.5, static_cast<double>(22.1f), 1e30, -1e30, std::nan("")})
    EXPECT_EQ(mw::wholeSelector(s), 0) << s;
}

TEST(Chk, FewerThanTwoNumbersIsInputPastEnd) {
  for (const std::string bytes : {"1\r\n", ""}) {
    TempFolder tmp;
    TempFolder::write("chk.s", bytes);
    EXPECT_EQ(errorOf([] { mw::readChk(); }), 62) << bytes;
  }
}

TEST(Chk, WrittenAsTwoPlainNumbers) {
  TempFolder tmp;
  mw::writeChk(1, 23);
  EXPECT_EQ(TempFolder::read("chk.s"), "1,23\r\n");
  EXPECT_EQ(mw::readChk().selector, 23);
}

TEST(DateTmp, OneQuotedItem) {
  TempFolder tmp;
  mw::writeDateTmp("12/25/93");
  EXPECT_EQ(TempFolder::read("date.tmp"), "\"12/25/93\"\r\n");
  EXPECT_EQ(mw::readDateTmp(), "12/25/93");
}

TEST(TotalTmp, SevenWholeNumbers) {
  TempFolder tmp;
  mw::writeTotalTmp({0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(TempFolder::read("total.tmp"), "0,0,0,0,0,0,0\r\n");
  mw::writeTotalTmp({120, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(TempFolder::read("total.tmp"), "120,0,0,0,0,0,0\r\n");
  // Holds both ends of the signed 16-bit range, which must pass unchanged.
  mw::writeTotalTmp({-5, 32767, -32768, 1, 2, 3, 4});
  EXPECT_EQ(TempFolder::read("total.tmp"), "-5,32767,-32768,1,2,3,4\r\n");
  EXPECT_EQ(mw::readTotalTmp(), (mw::ShownValues{-5, 32767, -32768, 1, 2, 3, 4}));
}

TEST(TotalTmp, ShortOrOverflowingFileIsAnError) {
  TempFolder tmp;
  TempFolder::write("total.tmp", "1,2,3,4,5,6\r\n");
  EXPECT_EQ(errorOf([] { mw::readTotalTmp(); }), 62);
  // All seven numbers are there, but 40000 is above 32767, so this is an overflow and not a short
  // file.
  TempFolder::write("total.tmp", "1,2,3,4,5,6,40000\r\n");
  EXPECT_EQ(errorOf([] { mw::readTotalTmp(); }), 6);
}

}  // namespace
