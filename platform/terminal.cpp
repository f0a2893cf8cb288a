// The real terminal console: keys decoded from what the terminal sends,
// page 0 rendered on flush. Raw mode, output, the input wait, signals and
// the size each have a file of their own (tty_*.cpp).
#include "platform/terminal.h"

#include <chrono>
#include <cstdlib>
#include <deque>
#include <string>

#include "base/error.h"
#include "platform/handover.h"
#include "platform/standard_streams.h"
#include "platform/terminfo.h"
#include "platform/tty_input.h"
#include "platform/tty_mode.h"
#include "platform/tty_output.h"
#include "platform/tty_signals.h"
#include "platform/tty_size.h"
#include "terminal/key_decoder.h"
#include "terminal/keys.h"
#include "terminal/render.h"

namespace mw {

namespace {

std::int64_t nowUs() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Runs at exit even after the console is destroyed; restore() does nothing once the terminal is
// back.
void restoreAtExit() { tty::restore(); }

class TerminalConsole;
// The live console, null outside its lifetime, through which the static handOverKeys() reaches the
// queue and the decoder.
TerminalConsole* gConsole = nullptr;

class TerminalConsole : public Console {
 public:
  explicit TerminalConsole(const TerminalDescription& description) {
    // Glyphs and typed characters in the locale's codeset; colour unless NO_COLOR.
    decoder_.setCodeset(localeCodeset());
    decoder_.setKeyTable(description.keys);
    tty::setKeypadModes(description.keypadOn, description.keypadOff);
    renderer_ = Renderer(localeCodeset(), colourWanted());
    tty::open();
    try {
      tty::openWake();
    } catch (...) {
      // A constructor that throws gets no destructor call, so the terminal opened above is closed
      // by hand.
      tty::close();
      throw;
    }
    // Settles which settings are restored at the end and derives the raw ones from them, so it has
    // to run before either enter call applies them.
    bool continuing = tty::takeSettings();
    tty::installSignals();
    static bool atExitSet = false;
    if (!atExitSet) {
      std::atexit(restoreAtExit);
      atExitSet = true;
    }
    if (continuing) {
      tty::enterRawOnly();
      takeHandedScreen();
      takeHandedKeys();
    } else {
      tty::enter();
    }
    ::unsetenv(handover::ScreenVar);
    ::unsetenv(handover::KeysVar);
    gConsole = this;
    handover::setPendingKeysSource(&TerminalConsole::handOverKeys);
  }

  ~TerminalConsole() override {
    handover::setPendingKeysSource(nullptr);
    gConsole = nullptr;
    tty::restore();
    tty::closeWake();
  }

  void flush() override {
    // handleWake() clears the flag before it calls flush() again, so the nested call goes on to
    // draw unless the flag is set anew.
    if (tty::repaintDue()) handleWake();
    if (!tty::sizeFits()) {
      tty::waitForSize();
      renderer_.invalidate();
    }
    std::string out = renderer_.update(screen().page(0), screen().row(), screen().col());
    if (!out.empty()) tty::write(out);
  }

 protected:
  std::string readKeyNow() override {
    // Queued keys came before anything the decoder still holds, so they go out first.
    if (!ready_.empty()) return pop();
    pump(0);
    return decoder_.next(nowUs());
  }

  std::string waitKeyBlocking() override {
    if (!ready_.empty()) return pop();
    for (;;) {
      std::string k = decoder_.next(nowUs());
      if (!k.empty()) return k;
      // waitUs() bounds the wait while the decoder holds an undecided Esc; a negative value waits
      // without limit.
      pump(decoder_.waitUs(nowUs()));
    }
  }

  void pauseBlocking(double seconds) override {
    if (!ready_.empty()) return;
    // Adding 0.5 rounds to the nearest microsecond: 0.25 s becomes 250000.
    std::int64_t deadline = nowUs() + static_cast<std::int64_t>(seconds * 1e6 + 0.5);
    for (;;) {
      std::int64_t now = nowUs();
      std::string k = decoder_.next(now);
      if (!k.empty()) {
        ready_.push_back(k);  // the key stays waiting for the next read
        return;
      }
      // Tested after the decoder, so even a zero-length pause notices a key whose bytes were
      // already read, though it does not look at the terminal.
      if (now >= deadline) return;
      std::int64_t wait = deadline - now;
      std::int64_t esc = decoder_.waitUs(now);
      // An undecided Esc may shorten this wait; if no key comes of it, the loop goes on pausing
      // until the deadline.
      if (esc >= 0 && esc < wait) wait = esc;
      pump(wait);
    }
  }

 private:
  std::string pop() {
    std::string k = ready_.front();
    ready_.pop_front();
    return k;
  }

  // Waits up to timeoutUs (-1: for ever) for input or a signal; reads what came.
  void pump(std::int64_t timeoutUs) {
    tty::Input in = tty::waitInput(timeoutUs);
    if (in.woke) handleWake();
    if (!in.bytes.empty()) decoder_.feed(in.bytes, nowUs());
  }

  // A resize or a return from Ctrl-Z: paint everything again.
  void handleWake() {
    // The poke is drained even when no repaint is due, or the next wait would return at once.
    tty::drainWake();
    if (!tty::repaintDue()) return;
    tty::clearRepaint();
    renderer_.invalidate();
    flush();
  }

  void takeHandedScreen() {
    const char* v = std::getenv(handover::ScreenVar);
    handover::ScreenState s;
    if (!v || !handover::decodeScreen(v, s)) return;
    screen().page(0) = s.page;
    screen().moveCursor(s.row, s.col);
    // enterRawOnly() left the earlier program's picture on the terminal, so the renderer is told
    // what is already there.
    renderer_.assume(s.page, s.row, s.col);
  }

  // "<hex of key texts>:<hex of undecoded bytes>".
  void takeHandedKeys() {
    const char* v = std::getenv(handover::KeysVar);
    if (!v) return;
    std::string text = v;
    auto colon = text.find(':');
    std::string keys, bytes;
    if (colon == std::string::npos || !handover::fromHex(text.substr(0, colon), keys) ||
        !handover::fromHex(text.substr(colon + 1), bytes))
      return;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // A zero byte starts a two-byte key: 'a', 0, 'H' gives "a" and then the pair. A zero at the
      // very end is dropped.
      if (keys[i] == '\0' && i + 1 < keys.size()) {
        ready_.push_back(keys.substr(i, 2));
        ++i;
      } else if (keys[i] != '\0') {
        ready_.push_back(keys.substr(i, 1));
      }
    }
    decoder_.feed(bytes, nowUs());
  }

  static std::string handOverKeys() {
    if (!gConsole) return {};
    TerminalConsole& c = *gConsole;
    std::string keys;
    for (const std::string& k : c.ready_) keys += k;
    // Read whatever else the terminal already holds, so nothing typed is lost.
    c.pump(0);
    std::string bytes = c.decoder_.pendingBytes();
    if (keys.empty() && bytes.empty()) return {};
    // Decoded keys and raw bytes travel apart, as only the bytes still need the decoder: a queued
    // "a" and a pending "b" give "61:62".
    return handover::toHex(keys) + ":" + handover::toHex(bytes);
  }

  KeyDecoder decoder_;
  Renderer renderer_;
  std::deque<std::string> ready_;
};

}  // namespace

std::unique_ptr<Console> openTerminal(const TerminalDescription& description) {
  return std::make_unique<TerminalConsole>(description);
}

std::unique_ptr<Console> openTerminal() { return openTerminal(describeTerminal()); }

}  // namespace mw
