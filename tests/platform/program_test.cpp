/*
 * Covers starting another program from the program folder and passing the screen on to it. A start
 * that works replaces the running process, so startProgram is called directly only where it must
 * fail; the tests that lower the descriptor limit or expect success fork first, and the parent
 * judges the child by its exit status. Companion files beside the test binary serve as the
 * programs to start, and each must live until its start has been judged. The last tests take the
 * text form of the screen alone, through encodeScreen and decodeScreen.
 */
#include "platform/program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/error.h"
#include "platform/handover.h"
#include "support/temp_folder.h"
#include "terminal/headless_console.h"

namespace {

namespace fs = std::filesystem;

// A file placed beside the test program (the folder programs start from),
// removed again at the end.
class CompanionFile {
 public:
  CompanionFile(const std::string& stem, const std::string& body, fs::perms perms) {
    // The process id keeps two test runs at the same time from using, or removing, each other's
    // file.
    name_ = stem + "-" + std::to_string(::getpid());
    path_ = mw::programFolder() + "/" + name_;
    mwtest::TempFolder::write(path_, body);
    // Set after the content is written, since a mode such as none would keep an ordinary user from
    // writing it.
    fs::permissions(path_, perms);
  }
  ~CompanionFile() {
    // With an error code remove_all does not throw on a file system error, which in a destructor
    // would end the program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const std::string& name() const { return name_; }

 private:
  std::string name_, path_;
};

// Gives the number of the error that stopped the start. A start that succeeds never comes back
// here, so a caller that expects success must be a forked child.
int startError(mw::HeadlessConsole& console, const std::string& name) {
  try {
    mw::startProgram(console, name);
  } catch (const mw::Error& e) {
    return e.number();
  }
  return 0;
}

TEST(ProgramStart, ProgramFolderHoldsTheRunningProgram) {
  EXPECT_TRUE(fs::exists(mw::programFolder() + "/test_platform"));
}

TEST(ProgramStart, BadNamesAreRefusedBeforeAnythingHappens) {
  // The 300 letters are more than the 255 bytes that Linux file systems commonly allow in one
  // name.
  for (std::string name :
       {std::string(), std::string("a/b"), std::string("../bin/test_platform"), std::string("/bin/true"),
        std::string("."), std::string(".."), std::string("bad\x01name"), std::string(300, 'a')}) {
    mw::HeadlessConsole console;
    EXPECT_EQ(startError(console, name), mw::err::BadFileName) << ::testing::PrintToString(name);
    // No flush means the refusal came before the console was made ready for a hand-over.
    EXPECT_EQ(console.flushes(), 0);
  }
}

TEST(ProgramStart, MissingProgramIsFileNotFound) {
  mw::HeadlessConsole console;
  EXPECT_EQ(startError(console, "mwtest-no-such-program"), mw::err::FileNotFound);
  EXPECT_EQ(console.flushes(), 0) << "nothing else happens";
}

TEST(ProgramStart, ProgramThatCannotRunIsAccessDenied) {
  mw::HeadlessConsole console;
  // Readable and a proper script, but without an execute bit, which even root needs to run a file.
  CompanionFile plain("mwtest-not-runnable", "#!/bin/sh\nexit 0\n", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(startError(console, plain.name()), mw::err::PathAccess);
  CompanionFile unreadable("mwtest-unreadable", "x", fs::perms::none);
  if (::geteuid() != 0) {  // root may read anything
    EXPECT_EQ(startError(console, unreadable.name()), mw::err::PathAccess);
  }
}

TEST(ProgramStart, NoFileLeftToOpenIsTooManyFiles) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer runtime itself needs descriptors in the child; the plain build covers this.
  GTEST_SKIP() << "not meaningful under AddressSanitizer";
#endif
  // The limit is lowered in a child because it also lowers the hard limit, which an ordinary
  // process cannot raise again; the parent keeps its own.
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // open gives the lowest free descriptor, and closing it leaves that number free again.
    int lowest = ::open("/dev/null", O_RDONLY);
    ::close(lowest);
    // The limit is one above the highest number allowed. If the lowest free one is 3, a limit of 3
    // leaves 0 to 2 usable and makes the next open fail with EMFILE.
    struct rlimit limit = {static_cast<rlim_t>(lowest), static_cast<rlim_t>(lowest)};
    ::setrlimit(RLIMIT_NOFILE, &limit);
    mw::HeadlessConsole console;
    // The error number travels to the parent as the exit status, which carries only its low eight
    // bits.
    int number = startError(console, "test_platform");
    ::_exit(number);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), mw::err::TooManyFiles);
}

TEST(ProgramStart, FolderIsNotAProgram) {
  std::string name = "mwtest-folder-" + std::to_string(::getpid());
  std::string path = mw::programFolder() + "/" + name;
  fs::create_directory(path);
  mw::HeadlessConsole console;
  int number = startError(console, name);
  // Removed before the check, so that the folder is gone whatever the result.
  fs::remove(path);
  EXPECT_EQ(number, mw::err::PathAccess);
}

// The started program replaces this one, comes from the program folder (not
// the current one, not PATH), gets no open files but the standard three, and
// finds the screen handed over.
TEST(ProgramStart, StartedProgramReplacesThisOneAndGetsTheScreen) {
  mwtest::TempFolder here;
  // A full path, handed to the probe in PROBE_OUT, so the records land in this folder wherever the
  // probe runs.
  std::string out = (here.path() / "seen").string();
  CompanionFile probe("mwtest-probe",
                      "#!/bin/sh\n"
                      "ls /proc/$$/fd > \"$PROBE_OUT.fds\"\n"
                      "printf '%s' \"$MW_SCREEN\" > \"$PROBE_OUT.screen\"\n"
                      "exit 7\n",
                      fs::perms::owner_all);
  // A decoy of the same name in the current folder and on PATH.
  mwtest::TempFolder::write(probe.name(), "#!/bin/sh\nexit 9\n");
  // The decoy must be runnable too, or a wrong lookup would fail instead of showing itself by
  // status 9.
  fs::permissions(probe.name(), fs::perms::owner_all);
  ::setenv("PROBE_OUT", out.c_str(), 1);

  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::setenv("PATH", here.path().c_str(), 1);
    int fd = ::open("seen.open", O_WRONLY | O_CREAT, 0644);  // an open file without close-on-exec
    ::dup2(fd, 50);
    mw::HeadlessConsole console;
    console.screen().writeAt(5, 5, "hello", 15, 4);
    console.screen().moveCursor(7, 9);
    // Whatever is thrown must stop here, or the child would go on running the tests as a second
    // copy of the parent. Leaving by _exit also skips the destructors, which would remove the
    // folder and the probe the parent still needs.
    try {
      mw::startProgram(console, probe.name());
    } catch (...) {
    }
    ::_exit(100);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ::unsetenv("PROBE_OUT");
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 7) << "9: started from the current folder; 100: not started";

  std::string fds = mwtest::TempFolder::read(out + ".fds");
  EXPECT_EQ(fds.find("50\n"), std::string::npos) << fds;

  mw::handover::ScreenState s;
  ASSERT_TRUE(mw::handover::decodeScreen(mwtest::TempFolder::read(out + ".screen"), s));
  EXPECT_EQ(s.row, 7);
  EXPECT_EQ(s.col, 9);
  // The same text written to a fresh screen gives the whole expected page, so a stray change in
  // any other cell shows as well.
  mw::Screen expected;
  expected.writeAt(5, 5, "hello", 15, 4);
  EXPECT_EQ(s.page, expected.page(0));
}

TEST(ScreenHandOver, EncodedScreenComesBackWhole) {
  mw::Screen screen;
  for (int code = 0; code < 256; ++code) {
    // Character and attribute run in opposite directions, so both take all 256 values and differ
    // in each cell: code 65 goes with attribute 190. A swap of the two bytes would show.
    screen.page(0)[static_cast<std::size_t>(code)] =
        mw::Cell{static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(255 - code)};
  }
  mw::handover::ScreenState s;
  // Row 25 and column 80 are the last ones accepted, the far corner of the screen.
  ASSERT_TRUE(mw::handover::decodeScreen(mw::handover::encodeScreen(screen.page(0), 25, 80), s));
  EXPECT_EQ(s.page, screen.page(0));
  EXPECT_EQ(s.row, 25);
  EXPECT_EQ(s.col, 80);
}

TEST(ScreenHandOver, AnythingMalformedIsRefused) {
  mw::Screen screen;
  std::string good = mw::handover::encodeScreen(screen.page(0), 3, 4);
  std::string badDigit = good;
  badDigit[100] = 'g';
  const std::string cases[] = {
      "",
      "S1:",
      good.substr(0, good.size() - 2),                    // one cell short
      good + "00",                                        // one cell too many
      badDigit,                                           // not hex
      "S2:" + good.substr(3),                             // unknown form
      mw::handover::encodeScreen(screen.page(0), 26, 1),  // cursor off the screen
      mw::handover::encodeScreen(screen.page(0), 1, 0),
  };
  for (const std::string& c : cases) {
    mw::handover::ScreenState s;
    // None of the cases carries row 11, so a decoder that stored the cursor before refusing the
    // text would be noticed.
    s.row = 11;
    EXPECT_FALSE(mw::handover::decodeScreen(c, s)) << c.substr(0, 12);
    EXPECT_EQ(s.row, 11) << "left untouched";
  }
}

}  // namespace
