// Test-only program for the terminal's end-to-end tests: draws glyphs and
// colours, shows the codes of the keys it reads, and starts another instance
// of itself to show the screen carrying over and the terminal restored.
//   q: end normally        n: start the next instance     x: start a missing program
//   e: end with an error   p: pause 5 seconds              r: hold the screen still
// Every key's codes are added to keys.log, and the process id (the same in
// every instance, as a start keeps the process) is in termdemo.pid.
// MWDEMO_CHAIN=N starts N instances one after the other and logs, per start,
// the microseconds from the start call to the next instance's first screen
// in handover.log (the benchmark of the hand-over).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "base/error.h"
#include "platform/program.h"
#include "platform/terminal.h"
#include "terminal/keys.h"

namespace {

// Microseconds of the system-wide steady clock, comparable across a program start.
long long nowUs() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int envInt(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::atoi(v) : 0;
}

void startNext(mw::Console& console, int gen) {
  setenv("MWDEMO_GEN", std::to_string(gen + 1).c_str(), 1);
  setenv("MWDEMO_T0", std::to_string(nowUs()).c_str(), 1);
  mw::startProgram(console, "termdemo");
}

void drawFirst(mw::Screen& s) {
  s.resetPrintWindow();
  s.setColours(7, 1);
  s.clear();
  s.writeAt(1, 1, "termdemo 0");
  std::string low, row4, row5, row6;
  for (int c = 1; c < 32; ++c) low += static_cast<char>(c);
  for (int c = 128; c < 176; ++c) row4 += static_cast<char>(c);
  for (int c = 176; c < 224; ++c) row5 += static_cast<char>(c);
  for (int c = 224; c < 256; ++c) row6 += static_cast<char>(c);
  s.writeAt(3, 1, low);
  s.writeAt(4, 1, row4);
  s.writeAt(5, 1, row5);
  s.writeAt(6, 1, row6);
  for (int fg = 0; fg < 16; ++fg) s.writeAt(8, 1 + fg * 2, std::string(1, static_cast<char>('A' + fg)), fg, 0);
  for (int bg = 0; bg < 8; ++bg) s.writeAt(9, 1 + bg * 2, std::string(1, static_cast<char>('a' + bg)), 7, bg);
  s.writeAt(10, 1, "blink", 31, 1);
  s.writeAt(24, 80, "#", 14, 4);  // the last column, without scrolling
  s.writeAt(25, 1, std::string(79, '='), 14, 4);
  s.setColours(7, 1);
}

void drawWindow(mw::Screen& s, int gen) {
  s.setColours(15, 4);
  s.writeAt(12, 20, "\xC9" + std::string(38, '\xCD') + "\xBB");
  for (int r = 13; r <= 15; ++r) s.writeAt(r, 20, "\xBA" + std::string(38, ' ') + "\xBA");
  s.writeAt(16, 20, "\xC8" + std::string(38, '\xCD') + "\xBC");
  s.writeAt(14, 22, "instance " + std::to_string(gen));
  s.setColours(7, 1);
}

void show(mw::Screen& s, int row, const std::string& text) {
  std::string line = text;
  line.resize(60, ' ');
  s.writeAt(row, 1, line, 7, 1);
}

std::string codes(const std::string& k) {
  std::string out;
  for (char c : k) out += std::to_string(static_cast<unsigned char>(c)) + " ";
  return out;
}

}  // namespace

int main() {
  int gen = envInt("MWDEMO_GEN");
  std::ofstream("termdemo.pid") << mw::processId() << "\n";
  auto console = mw::openTerminal();
  mw::Screen& s = console->screen();
  if (gen == 0) {
    drawFirst(s);
  } else {
    drawWindow(s, gen);
  }
  console->flush();
  if (const char* t0 = std::getenv("MWDEMO_T0")) {
    std::ofstream("handover.log", std::ios::app) << (nowUs() - std::atoll(t0)) << "\n";
    unsetenv("MWDEMO_T0");
  }
  if (int chain = envInt("MWDEMO_CHAIN"); chain > 0) {
    setenv("MWDEMO_CHAIN", std::to_string(chain - 1).c_str(), 1);
    startNext(*console, gen);
  }
  for (;;) {
    std::string k = console->waitKey();
    show(s, 20, "key: " + codes(k));
    std::ofstream("keys.log", std::ios::app) << codes(k) << "\n";
    if (k == "q") return 0;
    if (k == "e") return 3;
    if (k == "n") startNext(*console, gen);
    if (k == "x") {
      try {
        mw::startProgram(*console, "no-such-program");
      } catch (const mw::Error& e) {
        show(s, 21, "error " + std::to_string(e.number()));
      }
    }
    if (k == "p") {
      show(s, 21, "pausing");
      console->pause(5);
      show(s, 21, "pause over, next key: " + codes(console->readKey()));
    }
  }
}
