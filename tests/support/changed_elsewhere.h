#pragma once
// Another machine's version of a file coming in, as a file synchroniser
// brings it: a complete new file renamed over the old one; and a console
// that lets it come in while a screen waits for a key.
#include <filesystem>
#include <functional>
#include <string>

#include "support/temp_folder.h"
#include "terminal/headless_console.h"

namespace mwtest {

inline void replaceElsewhere(const std::string& name, const std::string& bytes) {
  const std::string incoming = ".syncing." + name + ".tmp";
  TempFolder::write(incoming, bytes);
  std::filesystem::rename(incoming, name);
}

// Runs `action` once, just before the screen gets the key that leaves
// `keysLeft` keys after it in the script.
class ChangeAtKeyConsole : public mw::HeadlessConsole {
 public:
  ChangeAtKeyConsole(std::size_t keysLeft, std::function<void()> action) : at_(keysLeft), action_(std::move(action)) {}

 protected:
  std::string waitKeyBlocking() override {
    if (action_ && keysLeft() == at_ + 1) {
      action_();
      action_ = nullptr;
    }
    return HeadlessConsole::waitKeyBlocking();
  }

 private:
  std::size_t at_;
  std::function<void()> action_;
};

}  // namespace mwtest
