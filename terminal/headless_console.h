#pragma once
// The console of the tests: keys scripted in, the screen read out, and a clock
// under the test's control so that pauses end at once.
#include <deque>
#include <string>
#include <vector>

#include "terminal/console.h"

namespace mw {

// Thrown when a screen waits for a key and the script has none left, so a
// test that forgot a key ends instead of hanging.
struct ScriptExhausted {
  std::string where;
};

class HeadlessConsole : public Console {
 public:
  // Each character of `keys` is one key.
  HeadlessConsole& type(const std::string& keys);
  // One key text (use the constants of keys.h for extended keys).
  HeadlessConsole& press(const std::string& keyText);
  std::size_t keysLeft() const { return keys_.size(); }

  void flush() override { ++flushes_; }

  // Seconds of pause the program has waited through so far.
  double clock() const { return clock_; }
  const std::vector<double>& pauses() const { return pauses_; }
  int flushes() const { return flushes_; }

  // Test helpers reading page 0.
  std::string rowText(int row) const { return screen().rowText(row); }
  std::string text(int row, int col, int length) const { return screen().text(row, col, length); }

 protected:
  std::string readKeyNow() override;
  std::string waitKeyBlocking() override;
  void pauseBlocking(double seconds) override;

 private:
  std::deque<std::string> keys_;
  double clock_ = 0;
  std::vector<double> pauses_;
  int flushes_ = 0;
};

}  // namespace mw
