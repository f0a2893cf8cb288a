/*
 * Checks the yes/no box, the error box and the framed window they resemble, above all that each
 * gives back the screen it covered. A test fills the screen with a pattern, copies the page,
 * queues keys and calls the box, which reads them until it has its answer. To see a box while it
 * is open, a test lets the keys run out: the ScriptExhausted exception leaves the picture in
 * place.
 */
#include <gtest/gtest.h>

#include "terminal/headless_console.h"
#include "terminal/keys.h"
#include "ui/error_box.h"
#include "ui/pop_up_window.h"
#include "ui/verify_box.h"

namespace {

using mw::HeadlessConsole;
namespace key = mw::key;

// A screen with something in every cell, so that restoring can be seen.
void fillScreen(HeadlessConsole& con) {
  // Each row gets its own letter, row 12 an M for instance, so a row restored to the wrong place
  // shows. The cursor at 3, 7 and the colours 7 on 1 are set last, because writing moves them and
  // later checks expect these values.
  mw::Screen& s = con.screen();
  for (int r = 1; r <= 24; ++r) {
    s.setColours(r % 16, r % 8);
    s.writeAt(r, 1, std::string(79, static_cast<char>('A' + r)));
  }
  s.moveCursor(3, 7);
  s.setColours(7, 1);
}

TEST(VerifyBox, KeysAnswerYesOrNo) {
  struct Case {
    const char* name;
    bool yesSelected;
    std::vector<std::string> keys;
    bool yes;
  } cases[] = {
      {"Enter takes the preselected Yes", true, {key::Enter}, true},
      {"Enter takes No when it is preselected", false, {key::Enter}, false},
      {"Tab moves to No", true, {key::Tab, key::Enter}, false},
      {"Tab twice comes back to Yes", true, {key::Tab, key::Tab, key::Enter}, true},
      {"y answers Yes at once", false, {"y"}, true},
      {"Y answers Yes at once", false, {"Y"}, true},
      {"n answers No at once", true, {"n"}, false},
      {"N answers No at once", true, {"N"}, false},
      {"other keys are ignored", true, {key::Esc, "x", key::Down, " ", "N"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessConsole con;
    fillScreen(con);
    // Has to be a copy: a reference would compare the page with itself after the box has closed.
    const auto before = con.screen().page(0);
    for (const auto& k : c.keys) con.press(k);
    EXPECT_EQ(mw::VerifyBox(con, "Unable to sort in Memory, use Disk", c.yesSelected), c.yes);
    EXPECT_EQ(con.keysLeft(), 0u);
    EXPECT_TRUE(con.screen().page(0) == before);
    EXPECT_EQ(con.screen().row(), 3);
    EXPECT_EQ(con.screen().col(), 7);
  }
}

TEST(VerifyBox, ShowsTheMessageAndTheSelectedButtonRaised) {
  HeadlessConsole con;
  fillScreen(con);
  // Yes is preselected by default, so one Tab selects No; no answer follows and the box stays
  // open.
  con.press(key::Tab);
  EXPECT_THROW(mw::VerifyBox(con, "Unable to sort in Memory, use Disk"), mw::ScriptExhausted);
  const mw::Screen& s = con.screen();
  EXPECT_EQ(s.cell(9, 15).ch, 201);
  EXPECT_EQ(s.cell(9, 64).ch, 187);
  EXPECT_EQ(s.cell(16, 15).ch, 200);
  EXPECT_EQ(s.cell(16, 64).ch, 188);
  EXPECT_NE(con.rowText(10).find("Verify"), std::string::npos);
  EXPECT_EQ(con.text(11, 20, 34), "Unable to sort in Memory, use Disk");
  EXPECT_EQ(s.cell(11, 20).fg(), 15);
  EXPECT_EQ(s.cell(9, 15).fg(), 14);
  EXPECT_EQ(s.cell(9, 15).bg(), 1);
  // After Tab, No is raised (framed) and Yes is flat.
  EXPECT_NE(con.rowText(14).find("Yes"), std::string::npos);
  EXPECT_NE(con.rowText(14).find("No"), std::string::npos);
  // find counts from 0 and screen columns from 1, hence the + 1.
  const int no = static_cast<int>(con.rowText(14).find("No")) + 1;
  const int yes = static_cast<int>(con.rowText(14).find("Yes")) + 1;
  EXPECT_EQ(s.cell(14, no).fg(), 15);
  EXPECT_EQ(s.cell(14, yes).fg(), 14);
  // A raised button has a rule above its label, so row 13 is searched in the ten columns around
  // each label: found over No, absent over Yes.
  EXPECT_NE(con.text(13, no - 5, 10).find(static_cast<char>(196)), std::string::npos);
  EXPECT_EQ(con.text(13, yes - 5, 10).find(static_cast<char>(196)), std::string::npos);
  // The shadow keeps the characters under it, in dark grey on black.
  EXPECT_EQ(s.cell(12, 65).ch, 'A' + 12);
  EXPECT_EQ(s.cell(12, 65).attr, 0x08);
  EXPECT_EQ(s.cell(17, 30).attr, 0x08);
}

TEST(ErrorBox, OnlyEnterClosesItAndTheScreenComesBack) {
  HeadlessConsole con;
  fillScreen(con);
  const auto before = con.screen().page(0);
  // None of these keys may close the box, not even y and n, which answer the yes/no box. The
  // exception shows it was still waiting.
  con.type("yn ").press(key::Esc).press(key::Tab);
  EXPECT_THROW(mw::ErrorBox(con, "File not found!"), mw::ScriptExhausted);
  EXPECT_EQ(con.text(11, 20, 15), "File not found!");
  EXPECT_NE(con.rowText(10).find("Error"), std::string::npos);
  EXPECT_NE(con.rowText(14).find("Okay"), std::string::npos);
  EXPECT_EQ(con.screen().cell(9, 15).fg(), 14);
  EXPECT_EQ(con.screen().cell(9, 15).bg(), 4);

  HeadlessConsole again;
  fillScreen(again);
  again.type("yn ").press(key::Esc).press(key::Enter);
  mw::ErrorBox(again, "A message longer than forty characters is cut");
  EXPECT_EQ(again.keysLeft(), 0u);
  // The copy comes from the other console; that works because fillScreen gives both the same
  // picture.
  EXPECT_TRUE(again.screen().page(0) == before);
}

TEST(ErrorBox, LongMessageIsCutAtFortyCharacters) {
  HeadlessConsole con;
  // The 41st column read must be blank, which shows that the text stops at column 59 and does not
  // run on towards the frame.
  EXPECT_THROW(mw::ErrorBox(con, std::string(45, 'x')), mw::ScriptExhausted);
  EXPECT_EQ(con.text(11, 20, 41), std::string(40, 'x') + " ");
}

TEST(Window, OpensFramedWithShadowAndClosesToTheOldScreen) {
  HeadlessConsole con;
  fillScreen(con);
  const auto before = con.screen().page(0);
  // The corners follow from these numbers: right edge 26 + 28 - 1 = 53, bottom 18 + 5 - 1 = 22.
  // The shadow lies one further, in column 54 and row 23. Colour 112 is the attribute 0x70 checked
  // below.
  mw::PopUpWindow window(con, {.top = 18,
                               .left = 26,
                               .height = 5,
                               .width = 28,
                               .colour = 112,
                               .frame = mw::Frame::DoubleRules,
                               .shadow = true,
                               .speed = 1});
  window.write(20, 28, "Sorting file on Ramdisk");
  const mw::Screen& s = con.screen();
  EXPECT_EQ(s.cell(18, 26).ch, 213);
  EXPECT_EQ(s.cell(18, 53).ch, 184);
  EXPECT_EQ(s.cell(22, 26).ch, 212);
  EXPECT_EQ(s.cell(22, 53).ch, 190);
  EXPECT_EQ(s.cell(18, 30).ch, 205);
  EXPECT_EQ(s.cell(20, 26).ch, 179);
  EXPECT_EQ(s.cell(19, 30).attr, 0x70);
  EXPECT_EQ(con.text(20, 28, 23), "Sorting file on Ramdisk");
  EXPECT_EQ(s.cell(20, 28).attr, 0x70);
  EXPECT_EQ(s.cell(20, 54).attr, 0x08);  // shadow on the right
  EXPECT_EQ(s.cell(23, 40).attr, 0x08);  // and below
  EXPECT_EQ(s.cell(23, 40).ch, 'A' + 23);
  // The saved page counts cells from 0, 80 to a row, so row 17, column 30 is 16 * 80 + 29.
  EXPECT_EQ(s.cell(17, 30), before[16 * 80 + 29]);  // nothing above it changes
  // write() leaves the cursor and colours where they were.
  EXPECT_EQ(s.row(), 3);
  EXPECT_EQ(s.col(), 7);
  EXPECT_EQ(s.fg(), 7);
  window.close();
  EXPECT_TRUE(con.screen().page(0) == before);
  EXPECT_EQ(con.pauses().size(), 6u);  // three growing steps, three shrinking
}

}  // namespace
