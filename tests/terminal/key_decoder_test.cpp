#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "terminal/key_table.h"
#include "terminal/keys.h"

namespace {

using mw::KeyDecoder;
namespace key = mw::key;

constexpr std::int64_t Ms = 1000;  // the decoder counts microseconds

// Every key the bytes give, all fed at once at time 0 and read 1 s later
// (so a trailing lone Esc is decided too).
std::vector<std::string> keysOf(const std::string& bytes) {
  KeyDecoder d;
  d.feed(bytes, 0);
  std::vector<std::string> keys;
  for (std::string k; !(k = d.next(1000 * Ms)).empty();) keys.push_back(k);
  return keys;
}

// The same, byte by byte at 0.5 ms steps: a sequence split across reads.
std::vector<std::string> keysOfSlowly(const std::string& bytes) {
  KeyDecoder d;
  std::vector<std::string> keys;
  std::int64_t t = 0;
  for (char c : bytes) {
    d.feed(static_cast<std::uint8_t>(c), t);
    for (std::string k; !(k = d.next(t)).empty();) keys.push_back(k);
    t += Ms / 2;
  }
  for (std::string k; !(k = d.next(t + 1000 * Ms)).empty();) keys.push_back(k);
  return keys;
}

struct Case {
  const char* family;
  std::string bytes;
  std::string key;
};

const std::vector<Case>& familyCases() {
  static const std::vector<Case> cases = {
      // xterm and its kin (CSI and SS3, with modifier parameters)
      {"xterm", "\x1bOP", key::F1},
      {"xterm", "\x1bOQ", key::F2},
      {"xterm", "\x1bOR", key::F3},
      {"xterm", "\x1bOS", key::F4},
      {"xterm", "\x1b[15~", key::F5},
      {"xterm", "\x1b[17~", key::F6},
      {"xterm", "\x1b[18~", key::F7},
      {"xterm", "\x1b[19~", key::F8},
      {"xterm", "\x1b[20~", key::F9},
      {"xterm", "\x1b[21~", key::F10},
      {"xterm", "\x1b[A", key::Up},
      {"xterm", "\x1b[B", key::Down},
      {"xterm", "\x1b[C", key::Right},
      {"xterm", "\x1b[D", key::Left},
      {"xterm", "\x1b[H", key::Home},
      {"xterm", "\x1b[F", key::End},
      {"xterm", "\x1bOA", key::Up},
      {"xterm", "\x1bOB", key::Down},
      {"xterm", "\x1bOC", key::Right},
      {"xterm", "\x1bOD", key::Left},
      {"xterm", "\x1bOH", key::Home},
      {"xterm", "\x1bOF", key::End},
      {"xterm", "\x1b[2~", key::Ins},
      {"xterm", "\x1b[3~", key::Del},
      {"xterm", "\x1b[5~", key::PgUp},
      {"xterm", "\x1b[6~", key::PgDn},
      {"xterm", "\x1b[1;5A", key::Up},
      {"xterm", "\x1b[1;2B", key::Down},
      {"xterm", "\x1b[1;3C", key::Right},
      {"xterm", "\x1b[1;5D", key::Left},
      {"xterm", "\x1b[1;2P", key::F1},
      {"xterm", "\x1b[1;5R", key::F3},
      {"xterm", "\x1b[15;2~", key::F5},
      {"xterm", "\x1b[3;5~", key::Del},
      {"xterm", "\x1b[1;5H", key::Home},
      {"xterm", "\x1bO2P", key::F1},
      // the keypad in application mode
      {"keypad", "\x1bOM", key::Enter},
      {"keypad", "\x1bOp", "0"},
      {"keypad", "\x1bOq", "1"},
      {"keypad", "\x1bOu", "5"},
      {"keypad", "\x1bOy", "9"},
      {"keypad", "\x1bOj", "*"},
      {"keypad", "\x1bOk", "+"},
      {"keypad", "\x1bOm", "-"},
      {"keypad", "\x1bOn", "."},
      {"keypad", "\x1bOo", "/"},
      // Linux console
      {"linux", "\x1b[[A", key::F1},
      {"linux", "\x1b[[B", key::F2},
      {"linux", "\x1b[[C", key::F3},
      {"linux", "\x1b[[D", key::F4},
      {"linux", "\x1b[[E", key::F5},
      {"linux", "\x1b[1~", key::Home},
      {"linux", "\x1b[4~", key::End},
      {"linux", "\x1b[2~", key::Ins},
      {"linux", "\x1b[3~", key::Del},
      {"linux", "\x1b[5~", key::PgUp},
      {"linux", "\x1b[6~", key::PgDn},
      {"linux", "\x1b[17~", key::F6},
      // tmux and screen
      {"tmux", "\x1b[1~", key::Home},
      {"tmux", "\x1b[4~", key::End},
      {"tmux", "\x1bOA", key::Up},
      {"tmux", "\x1bOP", key::F1},
      {"tmux", "\x1b[21~", key::F10},
      // rxvt
      {"rxvt", "\x1b[11~", key::F1},
      {"rxvt", "\x1b[12~", key::F2},
      {"rxvt", "\x1b[13~", key::F3},
      {"rxvt", "\x1b[14~", key::F4},
      {"rxvt", "\x1b[15~", key::F5},
      {"rxvt", "\x1b[7~", key::Home},
      {"rxvt", "\x1b[8~", key::End},
      {"rxvt", "\x1b[2$", key::Ins},
      {"rxvt", "\x1b[3^", key::Del},
      {"rxvt", "\x1b[5@", key::PgUp},
      {"rxvt", "\x1b[a", key::Up},
      {"rxvt", "\x1b[d", key::Left},
      {"rxvt", "\x1bOc", key::Right},
      {"rxvt", "\x1b[7$", key::Home},
      // st outside keypad-transmit mode (the insert mode's set, the
      // delete-character control), and st's Shift-F1
      {"st", "\x1b[4h", key::Ins},
      {"st", "\x1b[P", key::Del},
      {"st", "\x1b[1;2P", key::F1},
      // plain keys
      {"plain", "\x7f", key::Backspace},
      {"plain", "\x08", key::Backspace},
      {"plain", "\r", key::Enter},
      {"plain", "\n", key::Enter},
      {"plain", "\t", key::Tab},
      {"plain", "a", "a"},
      {"plain", "Z", "Z"},
      {"plain", " ", " "},
      {"plain", "\x01", "\x01"},
      // UTF-8 to code page 437
      {"utf8", "\xc3\xa9", "\x82"},
      {"utf8", "\xc3\xbc", "\x81"},
      {"utf8", "\xc2\xa3", "\x9c"},
      {"utf8", "\xe2\x94\x80", "\xc4"},
      {"utf8", "\xc3\x9f", "\xe1"},
      {"utf8", "\xc2\xb0", "\xf8"},
  };
  return cases;
}

TEST(KeyDecoder, SequencesOfEveryTerminalFamily) {
  for (const Case& c : familyCases()) {
    EXPECT_EQ(keysOf(c.bytes), std::vector<std::string>{c.key}) << c.family << " " << ::testing::PrintToString(c.bytes);
    // Arriving a byte at a time within the Esc time makes no difference.
    EXPECT_EQ(keysOfSlowly(c.bytes), std::vector<std::string>{c.key}) << c.family << " slowly";
  }
}

TEST(KeyDecoder, KeysInARowAndTheScreensCodes) {
  EXPECT_EQ(keysOf("a\x1b[Bb\x1bOP\r"), (std::vector<std::string>{"a", key::Down, "b", key::F1, key::Enter}));
  // Down is code 0 then 80, as the screens expect.
  const std::string down{'\0', 80};
  EXPECT_EQ(keysOf("\x1b[B"), std::vector<std::string>{down});
}

TEST(KeyDecoder, UnknownAndUnwantedInputIsSwallowedWhole) {
  const std::vector<std::string> noise = {
      "\x1b[99~",          // no such key
      "\x1b[23~",          // F11 has no key text
      "\x1b[Z",            // Shift-Tab
      "\x1b[E",            // keypad 5
      "\x1b[<0;10;5M",     // a mouse report
      "\x1b[?1;2c",        // a terminal's answer
      "\x1b[200~",         // start of a paste
      "\x1b[I",            // focus in
      "\x1bOE",            // keypad 5 in application mode
      "\x1b[[Z",           // Linux console, unknown
      "\x1bx",             // Alt-x
      "\x1b\xc3\xa9",      // Alt-é
      "\xe2\x82\xac",      // the euro sign: no code page 437 code
      "\xf0\x9f\x98\x80",  // an emoji
      "\xc3",              // a broken-off UTF-8 lead byte
      "\x80",              // a stray continuation byte
      "\xc0\xaf",          // an overlong form
      std::string(1, '\0'),
  };
  for (const std::string& n : noise) {
    EXPECT_EQ(keysOf(n + "q"), std::vector<std::string>{"q"}) << ::testing::PrintToString(n);
  }
  // A sequence interrupted by a new one: the broken part goes, the new one counts.
  EXPECT_EQ(keysOf("\x1b[1;\x1b[A"), std::vector<std::string>{key::Up});
}

// A terminal's reading in steps of 0.1 ms: a wait that runs out takes what
// is decided by then, then the bytes that arrive are fed and every key
// complete with them is taken.
struct Arrival {
  std::int64_t us;
  std::string bytes;
};
struct Decided {
  std::string key;
  std::int64_t us;
  bool operator==(const Decided&) const = default;
  friend void PrintTo(const Decided& d, std::ostream* os) { *os << ::testing::PrintToString(d.key) << "@" << d.us; }
};
std::vector<Decided> keysOverTime(const std::vector<Arrival>& arrivals) {
  KeyDecoder d;
  std::vector<Decided> keys;
  for (std::int64_t t = 0; t <= 50 * Ms; t += Ms / 10) {
    for (std::string k; !(k = d.next(t)).empty();) keys.push_back({k, t});
    for (const Arrival& a : arrivals)
      if (a.us == t) d.feed(a.bytes, t);
    for (std::string k; !(k = d.next(t)).empty();) keys.push_back({k, t});
  }
  return keys;
}

TEST(KeyDecoder, LoneEscIsDecidedInAMillisecondASplitSequenceWaitsThree) {
  static_assert(KeyDecoder::LoneEscWaitUs == 1 * Ms && KeyDecoder::SplitWaitUs == 3 * Ms);
  const std::int64_t t = 10 * Ms;
  struct Row {
    const char* name;
    std::vector<Arrival> arrivals;
    std::vector<Decided> keys;
  } rows[] = {
      {"a lone Esc is the Esc key within the bound", {{t, "\x1b"}}, {{key::Esc, t + Ms}}},
      {"Esc written apart from its sequence, 0.5 ms before the rest: one key",
       {{t, "\x1b"}, {t + Ms / 2, "[A"}},
       {{key::Up, t + Ms / 2}}},
      {"split after Esc [ with a 1 ms gap: one key", {{t, "\x1b["}, {t + Ms, "A"}}, {{key::Up, t + Ms}}},
      {"split after Esc [ with a 2 ms gap: one key", {{t, "\x1b["}, {t + 2 * Ms, "A"}}, {{key::Up, t + 2 * Ms}}},
      {"split inside the parameters with a 2 ms gap", {{t, "\x1b[1"}, {t + 2 * Ms, ";5A"}}, {{key::Up, t + 2 * Ms}}},
      {"three pieces: the wait counts from the newest byte",
       {{t, "\x1b"}, {t + Ms / 2, "["}, {t + 5 * Ms / 2, "A"}},
       {{key::Up, t + 5 * Ms / 2}}},
      {"the rest 3 ms late: the broken start is dropped, the rest are keys",
       {{t, "\x1b["}, {t + 3 * Ms, "A"}},
       {{"A", t + 3 * Ms}}},
      {"the rest of a lone Esc 1.5 ms late: Esc, then its bytes as keys",
       {{t, "\x1b"}, {t + 3 * Ms / 2, "[A"}},
       {{key::Esc, t + Ms}, {"[", t + 3 * Ms / 2}, {"A", t + 3 * Ms / 2}}},
      {"a key, then a lone Esc in the same read", {{t, "a\x1b"}}, {{"a", t}, {key::Esc, t + Ms}}},
      {"Esc pressed twice", {{t, "\x1b\x1b"}}, {{key::Esc, t}, {key::Esc, t + Ms}}},
      {"a broken-off sequence is dropped when the time is up",
       {{t, "\x1b[1;"}, {t + 10 * Ms, "x"}},
       {{"x", t + 10 * Ms}}},
  };
  for (const Row& r : rows) EXPECT_EQ(keysOverTime(r.arrivals), r.keys) << r.name;
}

TEST(KeyDecoder, WaitCountsDownFromTheNewestByte) {
  KeyDecoder d;
  const std::int64_t t = 1000 * Ms;
  d.feed(0x1b, t);
  EXPECT_EQ(d.waitUs(t), 1000);
  EXPECT_EQ(d.next(t + 600), "");
  EXPECT_EQ(d.waitUs(t + 600), 400);
  d.feed('[', t + 600);  // a sequence has begun: the longer wait, from this byte
  EXPECT_EQ(d.waitUs(t + 600), 3000);
  EXPECT_EQ(d.waitUs(t + 10 * Ms), 0);  // overdue: decide at once
  EXPECT_EQ(d.next(t + 10 * Ms), "");   // a broken Esc [ is dropped whole
  EXPECT_EQ(d.waitUs(t + 10 * Ms), -1);
}

TEST(KeyDecoder, NothingPendingMeansWaitForEver) {
  KeyDecoder d;
  EXPECT_EQ(d.waitUs(0), -1);
  d.feed("a", 0);
  EXPECT_EQ(d.waitUs(0), 0);  // a key is ready
}

}  // namespace

namespace {

// The keys of a terminal's own description, as the terminal in use gives
// them (the tables of real entries are read in tests/platform).
std::vector<std::string> keysWith(const mw::KeyTable& table, const std::string& bytes) {
  KeyDecoder d;
  d.setKeyTable(table);
  d.feed(bytes, 0);
  std::vector<std::string> keys;
  for (std::string k; !(k = d.next(1000 * Ms)).empty();) keys.push_back(k);
  return keys;
}

TEST(KeyDecoder, TheTerminalsOwnSequencesWinWhereTheFamiliesDiffer) {
  struct Row {
    const char* terminal;
    mw::KeyTable table;
    std::string bytes;
    std::string withTable, without;
  } rows[] = {
      // vt100 puts F10 on the keypad's application code for 8.
      {"vt100", {{"\x1bOx", key::F10}, {"\x1bOt", key::F5}}, "\x1bOx", key::F10, "8"},
      {"vt100", {{"\x1bOx", key::F10}, {"\x1bOt", key::F5}}, "\x1bOt", key::F5, "4"},
      // The consoles of the BSDs send CSI P for F4, st for Del.
      {"cons25", {{"\x1b[P", key::F4}, {"\x1b[M", key::F1}}, "\x1b[P", key::F4, key::Del},
      {"cons25", {{"\x1b[P", key::F4}, {"\x1b[M", key::F1}}, "\x1b[M", key::F1, ""},
      // A sequence no family knows.
      {"made up", {{"\x1b[[[Z", key::Ins}}, "\x1b[[[Z", key::Ins, "Z"},
      // The longest of two that begin alike.
      {"made up", {{"\x1b[2", key::Home}, {"\x1b[2~", key::Ins}}, "\x1b[2~", key::Ins, key::Ins},
  };
  for (const Row& r : rows) {
    const auto expect = [](const std::string& k) { return k.empty() ? std::vector<std::string>{} : std::vector{k}; };
    EXPECT_EQ(keysWith(r.table, r.bytes), expect(r.withTable)) << r.terminal << ::testing::PrintToString(r.bytes);
    EXPECT_EQ(keysOf(r.bytes), expect(r.without)) << r.terminal << " without its table";
  }
}

TEST(KeyDecoder, ATableSequenceSplitAcrossReadsWaitsLikeAnyOther) {
  const mw::KeyTable table = {{"\x1b[[[Z", key::Ins}};
  KeyDecoder d;
  d.setKeyTable(table);
  d.feed("\x1b[[", 0);
  EXPECT_EQ(d.next(2 * Ms), "");  // the start of the table's sequence: wait
  EXPECT_GT(d.waitUs(2 * Ms), 0);
  d.feed("[Z", 2 * Ms);
  EXPECT_EQ(d.next(2 * Ms), key::Ins);
  // Broken off: dropped whole once the wait is over, as any sequence.
  d.feed("\x1b[[[", 10 * Ms);
  EXPECT_EQ(d.next(10 * Ms + KeyDecoder::SplitWaitUs), "");
  EXPECT_TRUE(d.empty());
}

TEST(KeyDecoder, ATablesPlainBytesAndDelaysAreLeftOut) {
  // Some entries name Del as 127 and a key as a letter: Backspace and the
  // letter keep their meaning. Delays ("$<5>") are not part of what is sent.
  const std::map<std::string, std::string> entry = {
      {"kdch1", "\x7f"}, {"kich1", "i"}, {"khome", "\x1b[1~$<2>"}, {"kf1", "\x1bOP"}, {"kf11", "\x1b[23~"}};
  const mw::KeyTable table = mw::makeKeyTable([&](const char* name) {
    auto it = entry.find(name);
    return it == entry.end() ? std::string() : it->second;
  });
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].bytes, "\x1b[1~");
  EXPECT_EQ(table[0].key, key::Home);
  EXPECT_EQ(table[1].bytes, "\x1bOP");
  EXPECT_EQ(table[1].key, key::F1);
  EXPECT_EQ(keysWith(table, "\x7fi"), (std::vector<std::string>{key::Backspace, "i"}));
  EXPECT_EQ(mw::withoutPadding("\x1b[?5h$<100/>\x1b[?5l"), "\x1b[?5h\x1b[?5l");
  EXPECT_EQ(mw::withoutPadding("cost $5"), "cost $5");
}

TEST(KeyDecoder, LegacyCodesetKeysMapToCodePage437) {
  KeyDecoder d;
  d.setCodeset(mw::Codeset::Latin1);
  // é, a C1 byte (dropped), Alt+é (dropped), ü, an arrow, plain a.
  d.feed(std::string("\xe9\x85\x1b\xe9\xfc\x1b[Aa"), 0);
  std::vector<std::string> keys;
  for (std::string k; !(k = d.next(1000)).empty();) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"\x82", "\x81", key::Up, "a"}));
  // The same bytes are not UTF-8: a lone é byte there is no key at all.
  EXPECT_TRUE(keysOf("\xe9").empty());
}

}  // namespace
