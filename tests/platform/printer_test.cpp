/*
 * Tests the printer by putting a shell script named lp first on PATH and reading back what the
 * script recorded. Text, tabs and form feeds gather in the Printer's job; finish() hands the job
 * to the spooler and empties it on success, while a refused job raises an error and stays. The
 * fake spooler works through environment variables of the whole process, so it must be built
 * before a test sets LP_EXIT, and its destructor undoes its changes.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/error.h"
#include "support/temp_folder.h"

namespace {

// A stand-in lp, first on PATH, that keeps what it was given: the job, its
// environment and where its standard output went.
class FakeSpooler {
 public:
  // The body runs first and decides whether standard input is read; the default copies it to the
  // job file. The records after it are written with either body used here, and LP_EXIT picks the
  // exit status, 0 when unset.
  explicit FakeSpooler(const std::string& body = "cat > \"$LP_OUT\"\n") {
    dir_ = folder_.path().string();
    out_ = dir_ + "/job";
    mwtest::TempFolder::write("lp", "#!/bin/sh\n" + body +
                                        "printf '%s|' \"$@\" > \"$LP_OUT.args\"\n"
                                        "env > \"$LP_OUT.env\"\n"
                                        "o=$(readlink /proc/$$/fd/1); echo \"$o\" > \"$LP_OUT.stdout\"\n"
                                        "echo 'request id is fake-1'\n"
                                        "exit ${LP_EXIT:-0}\n");
    ::chmod("lp", 0755);
    const char* path = std::getenv("PATH");
    // Copied at once, because the pointer from getenv may not survive the setenv that follows.
    oldPath_ = path ? path : "";
    ::setenv("PATH", (dir_ + ":" + oldPath_).c_str(), 1);
    ::setenv("LP_OUT", out_.c_str(), 1);
    ::unsetenv("LP_EXIT");
  }
  ~FakeSpooler() {
    ::setenv("PATH", oldPath_.c_str(), 1);
    ::unsetenv("LP_OUT");
    ::unsetenv("LP_EXIT");
  }
  std::string job() const { return mwtest::TempFolder::read(out_); }
  std::string env() const { return mwtest::TempFolder::read(out_ + ".env"); }
  std::string args() const { return mwtest::TempFolder::read(out_ + ".args"); }
  std::string stdoutTarget() const { return mwtest::TempFolder::read(out_ + ".stdout"); }
  // The environment record does not depend on the body reading any input, so its presence shows
  // that the script ran.
  bool ran() const { return std::filesystem::exists(out_ + ".env"); }

 private:
  // Made before the constructor body writes lp into it, and destroyed after the destructor body
  // has put the old PATH back.
  mwtest::TempFolder folder_;
  std::string dir_, out_, oldPath_;
};

// Turns the outcome of finish() into a number, 0 when nothing is thrown; an exception of another
// type passes through and fails the test.
int errorOf(mw::Printer& p) {
  try {
    p.finish();
  } catch (const mw::Error& e) {
    return e.number();
  }
  return 0;
}

TEST(Printer, OneJobWithTabColumnsAsBlanksAndTheFormFeed) {
  FakeSpooler lp;
  mw::Printer p;
  p.printLine("Page \xC4\xC4 \x82");
  p.print("A");
  // The A fills column 1, so four blanks bring the B to column 6.
  p.tab(6);
  p.printLine("B");
  p.print("123456789");
  p.tab(5);  // already past: the next line, at that column
  p.printLine("C");
  p.tab(3);
  p.print("end");
  p.formFeed();
  EXPECT_EQ(p.job(), "Page \xC4\xC4 \x82\r\nA    B\r\n123456789\r\n    C\r\n  end\f");
  p.finish();
  // The spooler gets text as this system's files hold it: LF line ends, UTF-8.
  EXPECT_EQ(lp.job(), "Page ── é\nA    B\n123456789\n    C\n  end\f");
  // Nothing of the spooler's chatter reaches the screen.
  EXPECT_EQ(lp.stdoutTarget(), "/dev/null\n");
  // The job has a title, not the spooler's "(stdin)".
  EXPECT_EQ(lp.args(), "-t|Mealwise information pages|");
  EXPECT_EQ(p.job(), "") << "a sent job is not sent again";
}

TEST(Printer, SpoolerNeverSeesTheScreenHandOver) {
  FakeSpooler lp;
  ::setenv("MW_TERMINAL", "x:00", 1);
  ::setenv("MW_SCREEN", "S1:", 1);
  mw::Printer p;
  p.printLine("x");
  p.finish();
  ::unsetenv("MW_TERMINAL");
  ::unsetenv("MW_SCREEN");
  EXPECT_EQ(lp.env().find("MW_TERMINAL"), std::string::npos);
  EXPECT_EQ(lp.env().find("MW_SCREEN"), std::string::npos);
  // Shows that the record really holds the environment: an empty one would pass the two checks
  // above.
  EXPECT_NE(lp.env().find("LP_OUT="), std::string::npos);
}

TEST(Printer, RefusedJobIsDeviceFault) {
  // The constructor clears LP_EXIT, so the refusal has to be set after it.
  FakeSpooler lp;
  ::setenv("LP_EXIT", "1", 1);
  mw::Printer p;
  p.printLine("x");
  EXPECT_EQ(errorOf(p), mw::err::DeviceFault);
  EXPECT_EQ(p.job(), "x\r\n") << "the job stays for another try";
}

TEST(Printer, NoSpoolerIsDeviceFault) {
  mwtest::TempFolder empty;
  const char* path = std::getenv("PATH");
  std::string old = path ? path : "";
  ::setenv("PATH", empty.path().c_str(), 1);
  mw::Printer p;
  p.printLine("x");
  // Kept in a variable so that PATH is back before the result is checked.
  int number = errorOf(p);
  ::setenv("PATH", old.c_str(), 1);
  EXPECT_EQ(number, mw::err::DeviceFault);
}

TEST(Printer, SpoolerThatStopsReadingIsAFaultNotADeadProgram) {
  FakeSpooler lp(":\n");  // reads nothing, ends at once with success
  mw::Printer p;
  // Each line is 50 characters and a line end, so the job is over a million bytes, far more than a
  // Linux pipe holds by default. Writing must therefore meet the closed pipe, where an unhandled
  // SIGPIPE would end the test program.
  for (int i = 0; i < 20000; ++i) p.printLine("a line long enough to fill the pipe to the spooler");
  EXPECT_EQ(errorOf(p), mw::err::DeviceFault);
}

TEST(Printer, EmptyJobStartsNoSpooler) {
  FakeSpooler lp;
  mw::Printer p;
  p.finish();
  EXPECT_FALSE(lp.ran());
}

TEST(Printer, TabBeforeColumnOneIsIllegal) {
  mw::Printer p;
  try {
    p.tab(0);
    FAIL() << "no error";
  } catch (const mw::Error& e) {
    EXPECT_EQ(e.number(), mw::err::IllegalCall);
  }
}

}  // namespace
