#pragma once
// Small meal files for the review tests: lines built field by field, written
// as the data set "diet".
#include <initializer_list>
#include <string>
#include <vector>

#include "store/records.h"
#include "support/temp_folder.h"
#include "terminal/headless_console.h"

namespace mwtest {

inline const std::string DataSet = "diet";
inline const std::string MealFileName = "diet.mfl";

// One meal line; nutrient texts are given in the meal-file order (calories
// first), the ones left out stay blank.
inline mw::MealRecord mealLine(const std::string& date, const std::string& name,
                               std::initializer_list<std::string> nutrients, const std::string& amount = "1",
                               const std::string& unit = "cup") {
  mw::MealRecord r;
  r.set(mw::MealRecord::MealDate, date);
  r.set(mw::MealRecord::ItemName, name);
  r.set(mw::MealRecord::ServingUnit, unit);
  r.set(mw::MealRecord::ServingSize, " 1");
  r.set(mw::MealRecord::Amount, amount);
  std::size_t i = 0;
  for (const std::string& text : nutrients) r.set(mw::MealNutrientFields[i++], text);
  return r;
}

// A line whose only value is its calories.
inline mw::MealRecord caloriesLine(const std::string& date, int calories, const std::string& name = "Apple") {
  return mealLine(date, name, {" " + std::to_string(calories)});
}

inline std::string mealBytes(const std::vector<mw::MealRecord>& lines) {
  std::string bytes;
  for (const auto& r : lines) bytes += r.bytes();
  return bytes;
}

inline void writeMeals(const std::vector<mw::MealRecord>& lines) { TempFolder::write(MealFileName, mealBytes(lines)); }

// The dates of a file, one record each: "01/01/94", "01/02/94", ...
inline std::string dayDate(int k) {
  auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return two(1 + (k - 1) / 28) + "/" + two(1 + (k - 1) % 28) + "/94";
}

}  // namespace mwtest

namespace mwtest {

// A console that keeps a stretch of the screen each time it is flushed, so a
// test sees the progress texts in the order they were shown.
class RecordingConsole : public mw::HeadlessConsole {
 public:
  RecordingConsole(int row, int col, int length) : row_(row), col_(col), length_(length) {}
  void flush() override {
    HeadlessConsole::flush();
    std::string now = text(row_, col_, length_);
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  }
  std::vector<std::string> seen;

 private:
  int row_, col_, length_;
};

}  // namespace mwtest
