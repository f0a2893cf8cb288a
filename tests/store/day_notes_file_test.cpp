#include "store/day_notes_file.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "store/data_set.h"
#include "support/changed_elsewhere.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

namespace {

using mwtest::errorOf;
using mwtest::TempFolder;

// The DataSet's notes after each change are what the file holds, and the
// file is exactly what the whole table writes (the lines kept from the
// read, the changed one put at its calendar place).
TEST(DayNotesFile, EachChangeWritesTheWholeFileAsTheTableWouldAndReadsBack) {
  TempFolder tf;
  TempFolder::write("diet.nts", "# mine\r\n03/02/94  caf\xC3\xA9 au lait\r\n12/31/26 party\r\n");
  mw::DataSet dataSet("diet");
  mw::DayNotes expected{{"03/02/94", "caf\x82 au lait"}, {"12/31/26", "party"}};
  EXPECT_EQ(dataSet.notes().current().notes, expected);
  const struct {
    const char* date;
    const char* note;
  } changes[] = {
      {"01/05/27", "new year"},        // after 2026, though first in text order
      {"03/02/94", "tea \x82t\x82"},   // changed in place
      {"12/31/26", ""},                // removed
      {"05/14/93", "headache"},        // before 1994
      {"07/07/07", "x"}, {"07/07/07", ""},
  };
  for (const auto& c : changes) {
    dataSet.notes().setNote(c.date, c.note);
    if (*c.note)
      expected[c.date] = c.note;
    else
      expected.erase(c.date);
    EXPECT_EQ(TempFolder::read("diet.nts"), mw::notesText(expected)) << c.date;
    EXPECT_EQ(dataSet.notes().current().notes, expected) << c.date;
    EXPECT_EQ(mw::readNotes("diet").notes, expected) << c.date;
  }
  // Another DataSet of the same data set sees them too.
  mw::DataSet again("diet");
  EXPECT_EQ(again.notes().current().notes, expected);
}

TEST(DayNotesFile, AFileChangedSinceItWasReadIsNotWrittenOver) {
  TempFolder tf;
  mw::writeNotes("diet", {{"05/14/93", "ate out"}});
  mw::DataSet dataSet("diet");
  dataSet.notes().current();
  const std::string theirs = mw::notesText({{"05/15/93", "theirs"}});
  mwtest::replaceElsewhere("diet.nts", theirs);
  EXPECT_TRUE(dataSet.notes().changedElsewhere());
  EXPECT_EQ(errorOf([&] { dataSet.notes().setNote("05/14/93", "mine"); }), mw::err::PathAccess);
  EXPECT_EQ(TempFolder::read("diet.nts"), theirs);
  EXPECT_EQ(dataSet.notes().current().notes, (mw::DayNotes{{"05/15/93", "theirs"}}));
}

}  // namespace
