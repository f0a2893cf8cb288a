#pragma once
// The diary of the goal and trend tests: three weeks from Monday 11/02/26 to
// Sunday 11/22/26, some dates without lines, some with two lines, not in
// date order, for the data set "diet".
#include <array>
#include <string>
#include <vector>

#include "store/records.h"
#include "support/temp_folder.h"
#include "terminal/headless_console.h"

namespace goaltest {

// Calories of each date, 0 for a date without lines.
inline const std::array<int, 21> FixtureCalories{1000, 2000, 0,    1500, 2500, 0,    3000,   // week of 11/02
                                                 1800, 1800, 1800, 1800, 1800, 1800, 1800,   // week of 11/09
                                                 2200, 0,    0,    0,    0,    0,    2600};  // week of 11/16

inline std::string fixtureDate(int i) {  // i from 0 for 11/02/26
  const int day = 2 + i;
  return std::string("11/") + (day < 10 ? "0" : "") + std::to_string(day) + "/26";
}

// A meal line with calories, sodium and fiber.
inline mw::MealRecord goalLine(const std::string& date, int calories, int sodium = 0, int fiber = 0) {
  mw::MealRecord r;
  r.set(mw::MealRecord::MealDate, date);
  r.set(mw::MealRecord::ItemName, "Stew");
  r.set(mw::MealRecord::Amount, "1");
  r.set(mw::MealRecord::Calories, " " + std::to_string(calories));
  r.set(mw::MealRecord::Sodium, " " + std::to_string(sodium));
  r.set(mw::MealRecord::Fiber, " " + std::to_string(fiber));
  return r;
}

// The dates with lines, newest first, each in two lines of half its calories;
// 11/05/26 also holds 2,600 mg of sodium and 30 g of fiber.
inline void writeFixtureDiary() {
  std::string bytes;
  for (int i = 20; i >= 0; --i) {
    const int c = FixtureCalories[i];
    if (c == 0) continue;
    const bool fifth = fixtureDate(i) == "11/05/26";
    bytes += goalLine(fixtureDate(i), c / 2, fifth ? 2000 : 0, fifth ? 30 : 0).bytes();
    bytes += goalLine(fixtureDate(i), c - c / 2, fifth ? 600 : 0).bytes();
  }
  mwtest::TempFolder::write("diet.mfl", bytes);
  mwtest::TempFolder::write("master.dat", "\"diet\"\r\n");
}

// The headless console, keeping the rows of the screen at every wait for a key.
class RecordingConsole : public mw::HeadlessConsole {
 public:
  using Picture = std::array<std::string, 26>;  // rows 1 to 25
  std::vector<Picture> pictures;
  // The picture whose row `row` holds `text`, from the last one back; -1 if none.
  int find(int row, const std::string& text) const {
    for (int i = static_cast<int>(pictures.size()) - 1; i >= 0; --i)
      if (pictures[i][row].find(text) != std::string::npos) return i;
    return -1;
  }

 protected:
  std::string waitKeyBlocking() override {
    Picture p;
    for (int r = 1; r <= 25; ++r) p[r] = rowText(r);
    pictures.push_back(p);
    return HeadlessConsole::waitKeyBlocking();
  }
};

}  // namespace goaltest
