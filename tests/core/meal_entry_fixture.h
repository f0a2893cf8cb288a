#pragma once
// Small data sets for the meal-entry tests: a food bank written as the two
// parallel files, meal lines, and readers of what the screens left behind.
#include <string>
#include <vector>

#include "store/handoff.h"
#include "store/records.h"
#include "support/temp_folder.h"
#include "terminal/headless_console.h"

namespace mealtest {

struct Food {
  std::string name;
  std::string unit = "cup";
  std::string servingSize = "1";
  std::string calories = "100";
  // Any other field of the food item, by its place in the record.
  std::vector<std::pair<mw::Field, std::string>> more = {};
};

inline mw::FoodItemRecord foodItem(const Food& f) {
  mw::FoodItemRecord r;
  r.set(mw::FoodItemRecord::ItemName, f.name);
  r.set(mw::FoodItemRecord::ServingUnit, f.unit);
  r.set(mw::FoodItemRecord::ServingSize, f.servingSize);
  r.set(mw::FoodItemRecord::Calories, f.calories);
  for (const auto& [field, text] : f.more) r.set(field, text);
  return r;
}

// <dataSet>.dsc and <dataSet>.hfl, record for record.
inline void writeFoodBank(const std::string& dataSet, const std::vector<Food>& foods) {
  std::string names, items;
  for (const Food& f : foods) {
    mw::FoodNameRecord n;
    n.set(mw::FoodNameRecord::ItemName, f.name);
    names += n.bytes();
    items += foodItem(f).bytes();
  }
  mwtest::TempFolder::write(mw::foodNameFile(dataSet), names);
  mwtest::TempFolder::write(mw::foodItemFile(dataSet), items);
}

// Foods named "FOOD 01" to "FOOD <n>", in name order.
inline std::vector<Food> numberedFoods(int n) {
  std::vector<Food> foods;
  for (int i = 1; i <= n; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "FOOD %02d", i);
    foods.push_back(Food{name});
  }
  return foods;
}

// A meal line whose seven shown values are `base`, base + 1, ... base + 6.
inline std::string mealLine(const std::string& date, const std::string& name, int base) {
  mw::MealRecord r;
  r.set(mw::MealRecord::MealDate, date);
  r.set(mw::MealRecord::ItemName, name);
  for (int i = 0; i < mw::DayTotalCount; ++i)
    r.set(mw::MealNutrientFields[static_cast<std::size_t>(i)], " " + std::to_string(base + i));
  return r.bytes();
}

inline std::vector<mw::MealRecord> mealRecords(const std::string& dataSet) {
  const std::string bytes = mwtest::TempFolder::read(mw::mealFile(dataSet));
  std::vector<mw::MealRecord> out;
  for (std::size_t at = 0; at + 127 <= bytes.size(); at += 127) out.emplace_back(bytes.substr(at, 127));
  return out;
}

// The record under the picker's cursor bar: the list row in blue on white.
inline int barRow(const mw::HeadlessConsole& con) {
  for (int r = 6; r <= 23; ++r)
    if (con.screen().cell(r, 2).bg() == 7 && con.screen().cell(r, 2).fg() == 1) return r;
  return 0;
}

inline std::string trimmed(std::string t) {
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

}  // namespace mealtest
