// The flow of mwinfo and mwmore: pages, question, align, print-out through a
// stand-in lp on PATH, the leaving step and the error screen on the way.
#include "pages/page_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/error.h"
#include "support/temp_folder.h"
#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace {

// Stops the flow where mwmenu would replace the program.
struct Started {
  std::string name;
};

// A stand-in lp first on PATH that saves its job (or refuses it), for one test.
class StandInSpooler {
 public:
  // The script is written under the bare name lp, so it is found through PATH only while folder_
  // is the working folder. The old PATH stays behind the new entry because the script itself needs
  // cat.
  explicit StandInSpooler(bool refuse) : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    std::string script = "#!/bin/sh\ncat > \"" + (folder_.path() / "job").string() + "\"\n";
    // The refusal comes after cat has taken the job, so received() is true for a refusing spooler
    // too.
    if (refuse) script += "echo 'lp: printer not found' >&2\nexit 1\n";
    mwtest::TempFolder::write("lp", script);
    // Without the execute permission the search along PATH would not run this lp.
    std::filesystem::permissions("lp", std::filesystem::perms(0755));
    ::setenv("PATH", (folder_.path().string() + ":" + oldPath_).c_str(), 1);
  }
  // The destructor body runs before the members are destroyed, so PATH stops naming the folder
  // before folder_ goes.
  ~StandInSpooler() { ::setenv("PATH", oldPath_.c_str(), 1); }
  bool received() const { return std::filesystem::exists(folder_.path() / "job"); }
  std::string job() const { return mwtest::TempFolder::read((folder_.path() / "job").string()); }

 private:
  mwtest::TempFolder folder_;
  std::string oldPath_;
};

// Lines of a job, split at line feeds; the part after the last one is returned apart.
std::vector<std::string> jobLines(const std::string& job, std::string& rest) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // For example "a\r\nb\n\f" gives the lines "a" and "b" and leaves "\f" as the rest. A job that
  // ends in a line feed leaves an empty rest.
  for (std::size_t nl = job.find('\n'); nl != std::string::npos; nl = job.find('\n', from)) {
    std::string line = job.substr(from, nl - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    from = nl + 1;
  }
  rest = job.substr(from);
  return lines;
}

// Collects the text in the order of contentPages, not in the order the pages are stored, and drops
// the first and last item of each page. A page therefore needs at least two items. A name without
// a page adds nothing, so the callers compare the total as well.
std::vector<std::string> contentLines(const mw::PageSet& set) {
  std::vector<std::string> lines;
  for (const std::string& name : set.contentPages)
    for (const mw::Page& p : set.pages)
      if (p.name == name) lines.insert(lines.end(), p.items.begin() + 1, p.items.end() - 1);
  return lines;
}

// Tells three endings apart: status differs from -1 when the program returned by itself, exhausted
// is set when it wanted a key beyond the script, and otherwise it left by starting a program.
// started also holds attempts that failed.
struct Outcome {
  int status = -1;
  std::vector<std::string> started;
  bool exhausted = false;
};

// Runs the flow with a starter that never returns: it either raises an error or throws Started,
// much as a real start would not come back. Both that exception and the end of the script are
// caught here, so a test can look at the console as it stood at that moment.
Outcome run(mw::HeadlessConsole& console, const mw::PageSet& set, std::vector<int> startErrors = {}) {
  Outcome r;
  try {
    r.status = mw::runPageProgram(console, set, [&](mw::Console&, const std::string& name) {
      r.started.push_back(name);
      // The name is recorded before this line, so the count includes the current attempt. With
      // {75, 75} the first two attempts raise 75 and a third would throw Started.
      if (r.started.size() <= startErrors.size()) mw::raise(startErrors[r.started.size() - 1]);
      throw Started{name};
    });
  } catch (const Started&) {
  } catch (const mw::ScriptExhausted&) {
    r.exhausted = true;
  }
  return r;
}

std::string chars(int code, int n) { return std::string(static_cast<std::size_t>(n), static_cast<char>(code)); }
// 1 + 63 + 1 cells make the 65 columns of the window, 8 to 72. This unbroken line marks a message
// page; a content page has its prompt in it.
const std::string doubleBottom = chars(200, 1) + chars(205, 63) + chars(188, 1);

// pages is also the number of keys needed to reach the question. lines counts the text of the
// content pages together, and leading counts the empty lines the print-out puts before that text.
struct ProgramCase {
  const char* name;
  mw::PageSet set;
  int pages;
  std::size_t lines;
  int leading;
};

std::vector<ProgramCase> programs() {
  // 58 is 10 + 16 + 16 + 16 and 48 is 3 times 16, so a change in a page's length must be made here
  // too.
  return {{"mwinfo", mw::infoPageSet(), 4, 58, 0}, {"mwmore", mw::morePageSet(), 3, 48, 2}};
}

TEST(PageProgram, EveryContentPageWaitsForAKeyThenTheQuestionWaitsForYesOrNo) {
  for (const ProgramCase& p : programs()) {
    SCOPED_TRACE(p.name);
    // Each round starts afresh with one key more, and the script runs out exactly where the next
    // key is wanted. For mwinfo, 0 to 3 keys stop at pages 1 to 4, and 4 keys stop at the
    // question.
    for (int keys = 0; keys <= p.pages; ++keys) {
      mw::HeadlessConsole console;
      console.type(std::string(static_cast<std::size_t>(keys), 'k'));
      Outcome r = run(console, p.set);
      ASSERT_TRUE(r.exhausted) << keys << " keys";
      EXPECT_TRUE(r.started.empty());
      if (keys < p.pages) {
        EXPECT_EQ(console.text(22, 11, 13), " press a key ") << "page " << keys + 1;
      } else {
        EXPECT_EQ(console.text(22, 8, 65), doubleBottom) << "the question page";
        EXPECT_EQ(console.text(12, 36, 5), "(Y/N)");
      }
    }
  }
}

TEST(PageProgram, NoAtTheQuestionLeavesWithoutPrintingAndOtherKeysAreIgnored) {
  for (const ProgramCase& p : programs()) {
    SCOPED_TRACE(p.name);
    StandInSpooler lp(false);
    mw::HeadlessConsole console;
    console.type(std::string(static_cast<std::size_t>(p.pages), ' '));
    // extended('Y') carries the code of Y but is an extended key, so it must not pass for the
    // answer Y.
    console.type("x ").press(mw::key::Enter).press(mw::key::Esc).press(mw::key::F1).press(mw::key::extended('Y'));
    console.type("n");
    Outcome r = run(console, p.set);
    EXPECT_EQ(r.started, std::vector<std::string>{"mwmenu"});
    // Had an earlier key ended the question, the keys after it would still be in the script.
    EXPECT_EQ(console.keysLeft(), 0u) << "only n ended the question";
    EXPECT_FALSE(lp.received());
    EXPECT_EQ(console.text(9, 23, 18), "Please hold on....");
    EXPECT_EQ(console.text(12, 27, 29), "....loading Main menu module.");
    EXPECT_EQ(console.text(22, 8, 65), doubleBottom);
  }
}

TEST(PageProgram, AlignPageWaitsForTheSpaceBarOnly) {
  mw::PageSet set = mw::infoPageSet();
  StandInSpooler lp(false);
  mw::HeadlessConsole console;
  // kkkk passes the four pages and y answers the question; the rest goes to the align page.
  // Running out of script shows that none of those keys, not even N, moved the flow on.
  console.type("kkkk").type("y").type("nNyx").press(mw::key::Enter).press(mw::key::Esc);
  Outcome r = run(console, set);
  ASSERT_TRUE(r.exhausted);
  EXPECT_EQ(console.text(9, 23, 30), "Align paper to top of page....");
  EXPECT_EQ(console.text(12, 27, 34), "....then press space-bar to print.");
  EXPECT_FALSE(lp.received());
  EXPECT_TRUE(r.started.empty());
}

TEST(PageProgram, YesPrintsEveryContentLineAfterElevenBlanksThenOneFormFeed) {
  for (const ProgramCase& p : programs()) {
    SCOPED_TRACE(p.name);
    StandInSpooler lp(false);
    mw::HeadlessConsole console;
    // The x falls on the align page and must be ignored; the blank after it starts the printing.
    console.type(std::string(static_cast<std::size_t>(p.pages), 'k')).type("Y").type("x").type(" ");
    Outcome r = run(console, p.set);
    EXPECT_EQ(r.started, std::vector<std::string>{"mwmenu"});
    EXPECT_EQ(console.keysLeft(), 0u);
    EXPECT_TRUE(console.pauses().empty()) << "no error screen";
    ASSERT_TRUE(lp.received());

    std::string rest;
    std::vector<std::string> lines = jobLines(lp.job(), rest);
    EXPECT_EQ(rest, "\f") << "one form feed closes the job, without a line end";
    // That makes 0 + 58 lines for mwinfo and 2 + 48 for mwmore.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(p.leading) + p.lines);
    for (int i = 0; i < p.leading; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], "");
    std::vector<std::string> content = contentLines(p.set);
    ASSERT_EQ(content.size(), p.lines);
    for (std::size_t i = 0; i < content.size(); ++i)
      EXPECT_EQ(lines[static_cast<std::size_t>(p.leading) + i], std::string(11, ' ') + content[i]) << "line " << i;
    // find gives the first form feed, so finding it at the last byte proves there is just one.
    EXPECT_EQ(lp.job().find('\f'), lp.job().size() - 1) << "no other page breaks";
    EXPECT_EQ(console.text(12, 27, 29), "....loading Main menu module.");
  }
}

TEST(PageProgram, RefusedPrintJobShowsThePrinterLineThenLeaves) {
  for (const ProgramCase& p : programs()) {
    SCOPED_TRACE(p.name);
    StandInSpooler lp(true);
    mw::HeadlessConsole console;
    console.type(std::string(static_cast<std::size_t>(p.pages), 'k')).type("y ");
    Outcome r = run(console, p.set);
    EXPECT_TRUE(lp.received());
    EXPECT_EQ(console.pauses(), std::vector<double>{2}) << "the error screen's pause";
    // A failed print-out does not end the program: after the error screen the flow still goes on
    // to the menu.
    EXPECT_EQ(r.started, std::vector<std::string>{"mwmenu"});
    EXPECT_EQ(console.text(12, 27, 29), "....loading Main menu module.");
  }
}

TEST(PageProgram, NoSpoolerAtAllIsAPrinterError) {
  // PATH will hold this empty folder alone, so no lp can be found, not even one installed on the
  // machine.
  mwtest::TempFolder folder;
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", folder.path().c_str(), 1);
  mw::HeadlessConsole console;
  console.type("kkk").type("y ");
  Outcome r = run(console, mw::morePageSet(), {mw::err::FileNotFound});
  ::setenv("PATH", oldPath.c_str(), 1);
  // The printer trouble shows first; then mwmenu cannot be started and its screen stays.
  EXPECT_EQ(console.pauses(), (std::vector<double>{2, 2}));
  EXPECT_EQ(r.status, 1);
}

TEST(PageProgram, MenuThatCannotBeStartedShowsTheErrorScreenOnceAndEndsWithFailure) {
  struct Case {
    int number;
    int row;
    std::string line;
  };
  // 53 has a line of its own at row 14. 75 has none, so its number is shown at row 16.
  const std::vector<Case> cases = {{53, 14, "    ..... FILE not found!"}, {75, 16, "The Error number is :  75 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    mw::HeadlessConsole console;
    console.type("kkkkn");
    // The error is given twice so that a second attempt would fail in the same way and show up in
    // the count.
    Outcome r = run(console, mw::infoPageSet(), {c.number, c.number});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.started.size(), 1u) << "no second try";
    EXPECT_EQ(console.pauses(), std::vector<double>{2});
    EXPECT_EQ(console.text(12, 28, 26), "An ERROR has occurred.....");
    EXPECT_EQ(console.text(c.row, 28, static_cast<int>(c.line.size())), c.line);
  }
}

TEST(PageProgram, FailureAmongThePagesShowsTheErrorScreenThenLeaves) {
  mw::PageSet broken = mw::infoPageSet();
  // The k passes info1, then the lookup of the second name fails in the middle of the content
  // pages.
  broken.contentPages = {"info1", "no such page"};
  mw::HeadlessConsole console;
  console.type("k");
  Outcome r = run(console, broken);
  EXPECT_EQ(console.pauses(), std::vector<double>{2});
  // The one key is used up on info1. If the flow still asked the question, the script would run
  // out and nothing would be started.
  EXPECT_EQ(r.started, std::vector<std::string>{"mwmenu"});
  EXPECT_EQ(console.keysLeft(), 0u);
}

}  // namespace
