#include "store/field_view.h"

#include <gtest/gtest.h>

#include "support/error_of.h"
#include "support/temp_folder.h"

using mwtest::errorOf;
using mwtest::TempFolder;

// A record file of 10-byte records seen as a 3-byte and a 5-byte field.
TEST(FieldView, ReadsFieldsAndWritesTheBufferBack) {
  TempFolder tmp;
  TempFolder::write("f.dat", "abcdefghij0123456789");
  mw::RecordFile file("f.dat", 10);
  mw::FieldView view(file, {mw::Field{0, 3}, mw::Field{4, 5}});
  view.read(2);
  EXPECT_EQ(view.field(0), "012");
  EXPECT_EQ(view.field(1), "45678");
  view.assign(0, "X");           // padded with blanks
  view.assign(1, "LONGERTEXT");  // cut to the field
  view.write(1);
  EXPECT_EQ(TempFolder::read("f.dat"), "X  3LONGE90123456789");
}

TEST(FieldView, ErrorsOfRecordsAndFields) {
  TempFolder tmp;
  TempFolder::write("f.dat", std::string(25, 'x'));  // two records and a half
  mw::RecordFile file("f.dat", 10);
  EXPECT_EQ(errorOf([&] { mw::FieldView(file, {mw::Field{8, 3}}); }), 5);  // beyond the record
  mw::FieldView view(file, {mw::Field{0, 10}});
  EXPECT_EQ(errorOf([&] { view.read(0); }), 63);
  EXPECT_EQ(errorOf([&] { view.read(3); }), 62);  // the trailing part is no record
  EXPECT_EQ(errorOf([&] { (void)view.field(1); }), 5);
}
