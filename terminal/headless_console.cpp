#include "terminal/headless_console.h"

namespace mw {

HeadlessConsole& HeadlessConsole::type(const std::string& keys) {
  for (char c : keys) keys_.emplace_back(1, c);
  return *this;
}

HeadlessConsole& HeadlessConsole::press(const std::string& keyText) {
  keys_.push_back(keyText);
  return *this;
}

std::string HeadlessConsole::readKeyNow() {
  if (keys_.empty()) return {};
  std::string k = keys_.front();
  keys_.pop_front();
  return k;
}

std::string HeadlessConsole::waitKeyBlocking() {
  if (keys_.empty()) throw ScriptExhausted{"waiting for a key"};
  return readKeyNow();
}

void HeadlessConsole::pauseBlocking(double seconds) {
  pauses_.push_back(seconds);
  // A waiting key ends the pause at once; otherwise the whole time passes.
  if (keys_.empty()) clock_ += seconds;
}

}  // namespace mw
