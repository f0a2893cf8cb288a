// The descriptions of real terminals, read from the system's terminfo
// database (st and rxvt-unicode come with ncurses-term), and what the key
// decoder makes of each key they name.
#include "platform/terminfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "platform/handover.h"
#include "terminal/key_decoder.h"
#include "terminal/keys.h"

namespace {

namespace key = mw::key;
using Keys = std::map<std::string, std::string>;  // key text -> the bytes the terminal sends

// xterm's keys in keypad-transmit mode; the others differ where they say.
Keys xtermKeys() {
  return {{key::Ins, "\x1b[2~"},  {key::Del, "\x1b[3~"},  {key::Home, "\x1bOH"},  {key::End, "\x1bOF"},
          {key::PgUp, "\x1b[5~"}, {key::PgDn, "\x1b[6~"}, {key::Up, "\x1bOA"},    {key::Down, "\x1bOB"},
          {key::Left, "\x1bOD"},  {key::Right, "\x1bOC"}, {key::F1, "\x1bOP"},    {key::F2, "\x1bOQ"},
          {key::F3, "\x1bOR"},    {key::F4, "\x1bOS"},    {key::F5, "\x1b[15~"},  {key::F6, "\x1b[17~"},
          {key::F7, "\x1b[18~"},  {key::F8, "\x1b[19~"},  {key::F9, "\x1b[20~"},  {key::F10, "\x1b[21~"}};
}
Keys with(Keys keys, const Keys& changes) {
  for (const auto& [k, bytes] : changes) keys[k] = bytes;
  return keys;
}
// st, screen and tmux: Home and End as the VT220 editing keys.
Keys vt220HomeEnd() { return with(xtermKeys(), {{key::Home, "\x1b[1~"}, {key::End, "\x1b[4~"}}); }
Keys rxvtKeys() {
  return with(xtermKeys(), {{key::Home, "\x1b[7~"},
                            {key::End, "\x1b[8~"},
                            {key::Up, "\x1b[A"},
                            {key::Down, "\x1b[B"},
                            {key::Left, "\x1b[D"},
                            {key::Right, "\x1b[C"},
                            {key::F1, "\x1b[11~"},
                            {key::F2, "\x1b[12~"},
                            {key::F3, "\x1b[13~"},
                            {key::F4, "\x1b[14~"}});
}
Keys linuxKeys() {
  return with(vt220HomeEnd(), {{key::Up, "\x1b[A"},
                               {key::Down, "\x1b[B"},
                               {key::Left, "\x1b[D"},
                               {key::Right, "\x1b[C"},
                               {key::F1, "\x1b[[A"},
                               {key::F2, "\x1b[[B"},
                               {key::F3, "\x1b[[C"},
                               {key::F4, "\x1b[[D"},
                               {key::F5, "\x1b[[E"}});
}
// No editing keys; F5 to F10 on the keypad's application codes (F10 is what
// the built-in decoding would take for keypad 8).
Keys vt100Keys() {
  Keys k = xtermKeys();
  for (const std::string& gone : {key::Ins, key::Del, key::Home, key::End, key::PgUp, key::PgDn}) k.erase(gone);
  return with(k, {{key::F5, "\x1bOt"},
                  {key::F6, "\x1bOu"},
                  {key::F7, "\x1bOv"},
                  {key::F8, "\x1bOl"},
                  {key::F9, "\x1bOw"},
                  {key::F10, "\x1bOx"}});
}

struct Entry {
  std::string type;
  Keys keys;
  std::string keypadOn, keypadOff;
};

const std::string DecOn = "\x1b[?1h\x1b=", DecOff = "\x1b[?1l\x1b>";

TEST(Terminfo, KeysOfRealTerminalsAndWhatTheDecoderMakesOfThem) {
  const Entry entries[] = {
      {"xterm", xtermKeys(), DecOn, DecOff},
      {"xterm-256color", xtermKeys(), DecOn, DecOff},
      {"st", vt220HomeEnd(), DecOn, DecOff},
      {"st-256color", vt220HomeEnd(), DecOn, DecOff},
      {"rxvt-unicode", rxvtKeys(), "\x1b=", "\x1b>"},
      {"rxvt-unicode-256color", rxvtKeys(), "\x1b=", "\x1b>"},
      {"linux", linuxKeys(), "", ""},
      {"screen", vt220HomeEnd(), DecOn, DecOff},
      {"screen-256color", vt220HomeEnd(), DecOn, DecOff},
      {"tmux", vt220HomeEnd(), DecOn, DecOff},
      {"tmux-256color", vt220HomeEnd(), DecOn, DecOff},
      {"vt100", vt100Keys(), DecOn, DecOff},
  };
  for (const Entry& e : entries) {
    const mw::TerminalDescription d = mw::describeTerminal(e.type);
    ASSERT_TRUE(d.known) << e.type << " has no terminfo entry: install ncurses-base and ncurses-term";
    EXPECT_EQ(mw::terminalRefusal(d), "") << e.type;
    EXPECT_EQ(d.cursorAt, mw::RendererCursorAt) << e.type;
    EXPECT_EQ(d.keypadOn, e.keypadOn) << e.type;
    EXPECT_EQ(d.keypadOff, e.keypadOff) << e.type;
    Keys table;
    for (const mw::KeySequence& k : d.keys) table[k.key] = k.bytes;
    EXPECT_EQ(table, e.keys) << e.type;
    // Each key, alone and between two letters, decodes to itself.
    mw::KeyDecoder decoder;
    decoder.setKeyTable(d.keys);
    for (const auto& [k, bytes] : e.keys) {
      decoder.feed("a" + bytes + "b", 0);
      std::vector<std::string> got;
      for (std::string next; !(next = decoder.next(1'000'000)).empty();) got.push_back(next);
      EXPECT_EQ(got, (std::vector<std::string>{"a", k, "b"})) << e.type << " " << ::testing::PrintToString(bytes);
    }
  }
}

TEST(Terminfo, TerminalsTheScreensCannotUseAreToldApart) {
  const mw::TerminalDescription dumb = mw::describeTerminal("dumb");
  EXPECT_TRUE(dumb.known);
  EXPECT_EQ(mw::terminalRefusal(dumb), "the terminal TERM=dumb cannot place the cursor as the screens need");
  const mw::TerminalDescription vt52 = mw::describeTerminal("vt52");
  ASSERT_TRUE(vt52.known) << "vt52 comes with ncurses-base";
  EXPECT_EQ(mw::terminalRefusal(vt52), "the terminal TERM=vt52 does not move the cursor as ANSI terminals do");
  // A type the database lacks (a new emulator's, on a machine without its
  // entry) and no TERM at all: the keys every family sends, no keypad mode.
  for (const std::string& type : {std::string("no-such-terminal"), std::string()}) {
    const mw::TerminalDescription d = mw::describeTerminal(type);
    EXPECT_FALSE(d.known) << type;
    EXPECT_EQ(mw::terminalRefusal(d), "") << type;
    EXPECT_TRUE(d.keys.empty() && d.keypadOn.empty() && d.keypadOff.empty()) << type;
  }
}

// The first program reads TERM's entry; the programs it hands over to take
// the description it hands on, as long as TERM is the same.
TEST(Terminfo, TheDescriptionIsReadOnceASuite) {
  const char* savedTerm = std::getenv("TERM");
  const std::string term = savedTerm ? savedTerm : "";
  ::unsetenv(mw::handover::TerminfoVar);
  ::setenv("TERM", "st-256color", 1);
  const mw::TerminalDescription first = mw::describeTerminal();
  ASSERT_TRUE(first.known);
  const char* handed = std::getenv(mw::handover::TerminfoVar);
  ASSERT_NE(handed, nullptr);
  mw::TerminalDescription back;
  ASSERT_TRUE(mw::decodeDescription(handed, back));
  EXPECT_EQ(back.type, "st-256color");
  EXPECT_EQ(back.keypadOn, first.keypadOn);
  EXPECT_EQ(back.keypadOff, first.keypadOff);
  EXPECT_EQ(back.cursorAt, first.cursorAt);
  ASSERT_EQ(back.keys.size(), first.keys.size());
  for (std::size_t i = 0; i < back.keys.size(); ++i) {
    EXPECT_EQ(back.keys[i].bytes, first.keys[i].bytes);
    EXPECT_EQ(back.keys[i].key, first.keys[i].key);
  }

  // A later program takes what was handed on, not the database.
  mw::TerminalDescription marked = first;
  marked.keypadOn = "\x1b=";
  ::setenv(mw::handover::TerminfoVar, mw::encodeDescription(marked).c_str(), 1);
  EXPECT_EQ(mw::describeTerminal().keypadOn, "\x1b=");
  // Another TERM, or a damaged text: the database again.
  ::setenv("TERM", "xterm", 1);
  EXPECT_EQ(mw::describeTerminal().type, "xterm");
  for (const char* damaged : {"T1:0", "T1:zz", "T2:00", "T1:0105", ""}) {
    ::setenv(mw::handover::TerminfoVar, damaged, 1);
    mw::TerminalDescription d;
    EXPECT_FALSE(mw::decodeDescription(damaged, d)) << damaged;
    EXPECT_EQ(mw::describeTerminal().keypadOn, DecOn) << damaged;
  }

  ::unsetenv(mw::handover::TerminfoVar);
  if (savedTerm)
    ::setenv("TERM", term.c_str(), 1);
  else
    ::unsetenv("TERM");
}

}  // namespace
