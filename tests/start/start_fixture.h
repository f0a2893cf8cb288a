#pragma once
// What mwstart's tests share: a fresh folder, a headless console that
// keeps a picture of every screen the user waited on, and list files.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "start/data_set_list.h"
#include "start/start_screens.h"
#include "support/temp_folder.h"
#include "terminal/headless_console.h"

namespace starttest {

// The headless console, remembering the screen at every pause and every wait
// for a key, so that short messages can be checked after the fact.
class RecordingConsole : public mw::HeadlessConsole {
 public:
  using Picture = std::array<std::string, 26>;  // rows 1 to 25
  const std::vector<Picture>& pictures() const { return pictures_; }
  // Page 0 with its colours as it was at picture n.
  const mw::Screen::Page& page(std::size_t n) const { return pages_.at(n); }
  const mw::Cell& cellAt(std::size_t n, int row, int col) const {
    return page(n)[(row - 1) * mw::Screen::Cols + (col - 1)];
  }
  // Whether some picture showed `text` at (row, col).
  bool shown(int row, int col, const std::string& text) const {
    for (const Picture& p : pictures_)
      if (p[row].compare(col - 1, text.size(), text) == 0) return true;
    return false;
  }

 protected:
  std::string waitKeyBlocking() override {
    snap();
    return HeadlessConsole::waitKeyBlocking();
  }
  void pauseBlocking(double seconds) override {
    snap();
    HeadlessConsole::pauseBlocking(seconds);
  }

 private:
  void snap() {
    Picture p;
    for (int r = 1; r <= 25; ++r) p[r] = rowText(r);
    pictures_.push_back(p);
    pages_.push_back(screen().page(0));
  }
  std::vector<Picture> pictures_;
  std::vector<mw::Screen::Page> pages_;
};

inline std::string listBytes(const std::vector<std::string>& names) {
  std::string out = std::to_string(names.size()) + "\r\n";
  for (const auto& n : names) out += "\"" + n + "\"\r\n";
  return out;
}

inline std::string masterBytes(const std::string& name) { return "\"" + name + "\"\r\n"; }

inline const std::string StarterFoods = MW_SOURCE_DIR "/data/starter-foods.csv";

class StartTest : public ::testing::Test {
 protected:
  // A folder with these data sets listed and `current` in master.dat.
  void given(const std::vector<std::string>& names, const std::string& current) {
    mwtest::TempFolder::write(mw::ListFile, listBytes(names));
    mwtest::TempFolder::write("master.dat", masterBytes(current));
  }
  std::string read(const std::string& file) const { return mwtest::TempFolder::read(file); }
  // mwstart's screens with the keys typed so far.
  mw::StartEnd run() { return mw::RunStartScreens(console, StarterFoods); }

  mwtest::TempFolder folder;
  RecordingConsole console;
};

}  // namespace starttest
