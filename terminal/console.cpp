/*
 * Serves the held rest of a split key, pendingChar_, before asking the keyboard for a new one.
 */
#include "terminal/console.h"

#include <utility>

namespace mw {

std::string Console::readKey() {
  if (!pendingChar_.empty()) return std::exchange(pendingChar_, std::string{});
  return readKeyNow();
}

std::string Console::waitKey() {
  if (!pendingChar_.empty()) return std::exchange(pendingChar_, std::string{});
  flush();
  return waitKeyBlocking();
}

std::string Console::waitChar() {
  std::string k = waitKey();
  if (k.size() > 1) {
    pendingChar_ = k.substr(1);
    k.resize(1);
  }
  return k;
}

void Console::pause(double seconds) {
  // A held rest counts as a waiting key, so the pause ends before it starts.
  if (!pendingChar_.empty()) return;
  flush();
  pauseBlocking(seconds);
}

}  // namespace mw
