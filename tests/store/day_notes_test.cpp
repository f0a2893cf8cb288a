/*
 * Checks how a data set's day notes are written, read back and mended. Notes pass from a DayNotes
 * map through writeNotes to the .nts file and return through readNotes, while parseNotes is also
 * given text directly. A line that cannot be read is counted and left out, and the good notes
 * around it survive. Files are made in a temporary folder.
 */
#include "store/day_notes.h"

#include <gtest/gtest.h>

#include "store/data_set_files.h"
#include "support/temp_folder.h"

namespace {

using mwtest::TempFolder;

TEST(DayNotes, ReadBackInCalendarOrderWithCommentsAndUtf8) {
  TempFolder tf;
  // The byte 0x82 is e acute in memory; the file holds it as C3 A9.
  mw::DayNotes notes{{"01/05/27", "new year, new plan"}, {"12/31/26", "party"}, {"03/02/94", "caf\x82 au lait"}};
  mw::writeNotes("diet", notes);
  const std::string text = TempFolder::read("diet.nts");
  // 1994 before 2026 before 2027; the e acute kept as UTF-8 for an editor.
  EXPECT_LT(text.find("03/02/94  caf\xC3\xA9 au lait\r\n"), text.find("12/31/26  party\r\n"));
  EXPECT_LT(text.find("12/31/26"), text.find("01/05/27  new year, new plan\r\n"));
  EXPECT_EQ(text.front(), ';');
  const mw::NotesRead back = mw::readNotes("diet");
  EXPECT_FALSE(back.damaged());
  EXPECT_EQ(back.notes, notes);
  // A hand-written file: a byte-order mark, LF ends, blanks and tabs, comments.
  const mw::NotesRead hand = mw::parseNotes("\xEF\xBB\xBF# mine\n\n  05/14/93 \t  headache after lunch  \n; end\n");
  // The mark must be dropped before the line is judged, or "# mine" would not start with its
  // comment sign.
  EXPECT_FALSE(hand.damaged());
  EXPECT_EQ(hand.notes, (mw::DayNotes{{"05/14/93", "headache after lunch"}}));
  // A missing file reads as no notes, not as damage.
  EXPECT_FALSE(mw::readNotes("none").damaged());
  EXPECT_TRUE(mw::readNotes("none").notes.empty());
}

TEST(DayNotes, DamagedLinesAreNamedAndTheRestKept) {
  struct Case {
    std::string line, problem;
  };
  // One character over the limit of 72.
  const std::string tooLong(73, 'x');
  const std::vector<Case> cases{
      {"5/14/93 x", "line 2: \"5/14/93\" is no date as MM/DD/YY."},
      {"13/01/93 x", "line 2: \"13/01/93\" is no date as MM/DD/YY."},
      {"05/14/93", "line 2: 05/14/93 has no note after it."},
      {"01/01/90 twice", "line 2: 01/01/90 has a note already."},
      {"05/14/93 " + tooLong, "line 2: the note is longer than 72 characters."},
      {"05/14/93 bad \xFF byte", "line 2: the note holds a character the screen cannot show."},
      {"05/14/93 a\x01tab", "line 2: the note holds a character the screen cannot show."},
  };
  for (const Case& c : cases) {
    const mw::NotesRead r = mw::parseNotes("01/01/90 first\r\n" + c.line + "\r\n02/02/90 last\r\n");
    EXPECT_EQ(r.damage.problem, c.problem) << c.line;
    EXPECT_EQ(r.damage.lines, 1) << c.line;
    EXPECT_EQ(r.notes.size(), 2u) << c.line;
  }
  EXPECT_TRUE(mw::noteFrom(std::string(72, 'x')));
  EXPECT_FALSE(mw::noteFrom(tooLong));
}

TEST(DayNotes, DroppingDamagedLinesKeepsACopyFirst) {
  TempFolder tf;
  const std::string damaged = "01/01/90 first\r\nrubbish\r\n02/02/90 last\r\nmore rubbish\r\n";
  TempFolder::write("diet.nts", damaged);
  TempFolder::write("diet.nts.bad", "an older copy");
  const mw::NotesRead r = mw::readNotes("diet");
  EXPECT_EQ(r.damage.lines, 2);
  // The copy has to come before writeNotes, which replaces diet.nts with the good notes alone. As
  // diet.nts.bad is taken, the copy goes to diet.nts.bad2.
  EXPECT_EQ(mw::keepDamagedCopy("diet.nts", mw::damagedNotesName("diet")), "diet.nts.bad2");
  mw::writeNotes("diet", r.notes);
  EXPECT_EQ(TempFolder::read("diet.nts.bad2"), damaged);
  EXPECT_EQ(TempFolder::read("diet.nts.bad"), "an older copy");
  const mw::NotesRead mended = mw::readNotes("diet");
  EXPECT_FALSE(mended.damaged());
  EXPECT_EQ(mended.notes, (mw::DayNotes{{"01/01/90", "first"}, {"02/02/90", "last"}}));
}

TEST(DayNotes, TheNotesFileIsOneOfTheDataSetsFiles) {
  // No notes are written here: the name is listed regardless.
  const std::vector<std::string> files = mw::dataSetFiles("diet");
  EXPECT_NE(std::find(files.begin(), files.end(), "diet.nts"), files.end());
}

}  // namespace
