#pragma once
// The console every screen draws on and reads keys from: the screen model plus
// a keyboard and a clock. The real terminal and the headless test console are
// the two kinds; screens never know which one they have.
#include <string>

#include "terminal/screen.h"

namespace mw {

class Console {
 public:
  virtual ~Console() = default;

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // Never waits: "" when no key is waiting, else one key's text.
  std::string readKey();
  // Shows the screen, then waits (blocking, no spinning) for one key's text.
  std::string waitKey();
  // Waits for one character (an extended key gives code 0 now and its scan
  // code at the next call), nothing echoed.
  std::string waitChar();
  // Shows the screen, then waits that long or until a key is pressed; the key
  // stays waiting for the next read.
  void pause(double seconds);
  // Brings the visible picture up to date with page 0.
  virtual void flush() = 0;

 protected:
  virtual std::string readKeyNow() = 0;
  virtual std::string waitKeyBlocking() = 0;
  virtual void pauseBlocking(double seconds) = 0;

 private:
  Screen screen_;
  std::string pendingChar_;
};

}  // namespace mw
