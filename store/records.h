#pragma once
// The fixed-length records of a data set: every field fixed-width text, every
// number stored as text. <name>.dsc holds FoodNameRecords, <name>.hfl
// FoodItemRecords (record n of both describe the same food), <name>.mfl
// MealRecords.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/numbers.h"

namespace mw {

struct Field {
  int offset;
  int width;
};

template <int Len>
class FixedRecord {
 public:
  static constexpr int Length = Len;
  FixedRecord() : bytes_(Len, ' ') {}
  // Record bytes as read from a file (padded with blanks or cut to the length).
  explicit FixedRecord(std::string bytes) : bytes_(std::move(bytes)) { bytes_.resize(Len, ' '); }

  std::string get(Field f) const { return bytes_.substr(f.offset, f.width); }
  // The same bytes in place, for a search that only compares them.
  std::string_view view(Field f) const { return std::string_view(bytes_).substr(f.offset, f.width); }
  // Left-aligned, padded with blanks or cut to the field's width.
  void set(Field f, std::string_view text) {
    std::string t(text.substr(0, std::min<std::size_t>(text.size(), f.width)));
    t.resize(f.width, ' ');
    bytes_.replace(f.offset, f.width, t);
  }
  // The field read as a number: blanks ignored, a text with no digits is 0.
  double number(Field f) const { return textToNumber(get(f)); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

struct FoodNameRecord : FixedRecord<26> {
  using FixedRecord::FixedRecord;
  static constexpr Field ItemName{0, 25};
  static constexpr Field Spare{25, 1};
};

struct FoodItemRecord : FixedRecord<227> {
  using FixedRecord::FixedRecord;
  static constexpr Field ItemName{0, 25};
  static constexpr Field ServingUnit{35, 7};
  static constexpr Field ServingSize{42, 8};
  static constexpr Field Calories{62, 6};
  static constexpr Field SatFat{84, 6};
  static constexpr Field Cholesterol{94, 7};
  static constexpr Field Sodium{105, 7};
  static constexpr Field Carbohydrates{127, 6};
  static constexpr Field Fiber{137, 6};
  static constexpr Field Sugars{147, 6};
  static constexpr Field Protein{153, 6};
  static constexpr Field VitaminA{159, 4};
  static constexpr Field VitaminC{163, 4};
  static constexpr Field Calcium{167, 4};
  static constexpr Field Iron{171, 4};
  static constexpr Field Thiamin{179, 4};
  static constexpr Field Niacin{187, 4};
};

struct MealRecord : FixedRecord<127> {
  using FixedRecord::FixedRecord;
  static constexpr Field MealDate{0, 8};
  static constexpr Field ItemName{8, 25};
  static constexpr Field ServingUnit{33, 7};
  static constexpr Field ServingSize{40, 8};
  static constexpr Field Amount{48, 5};
  static constexpr Field Calories{53, 6};
  static constexpr Field SatFat{59, 6};
  static constexpr Field Cholesterol{65, 7};
  static constexpr Field Sodium{72, 7};
  static constexpr Field Fiber{79, 6};
  static constexpr Field Sugars{85, 6};
  static constexpr Field Protein{91, 6};
  static constexpr Field Carbohydrates{97, 6};
  static constexpr Field VitaminA{103, 4};
  static constexpr Field VitaminC{107, 4};
  static constexpr Field Calcium{111, 4};
  static constexpr Field Iron{115, 4};
  static constexpr Field Thiamin{119, 4};
  static constexpr Field Niacin{123, 4};
};

// The nutrient order used on every screen, in total.tmp and in the averages.
enum Nutrient {
  Calories,
  SatFat,
  Cholesterol,
  Sodium,
  Fiber,
  Sugars,
  Protein,
  Carbohydrates,
  VitaminA,
  VitaminC,
  Calcium,
  Iron,
  Thiamin,
  Niacin,
};
inline constexpr int NutrientCount = 14;
// The first seven are those of the meal-day screen and of total.tmp.
inline constexpr int DayTotalCount = 7;

inline constexpr std::array<Field, NutrientCount> MealNutrientFields{
    MealRecord::Calories, MealRecord::SatFat,  MealRecord::Cholesterol,   MealRecord::Sodium,   MealRecord::Fiber,
    MealRecord::Sugars,   MealRecord::Protein, MealRecord::Carbohydrates, MealRecord::VitaminA, MealRecord::VitaminC,
    MealRecord::Calcium,  MealRecord::Iron,    MealRecord::Thiamin,       MealRecord::Niacin};
inline constexpr std::array<Field, NutrientCount> FoodNutrientFields{
    FoodItemRecord::Calories, FoodItemRecord::SatFat,   FoodItemRecord::Cholesterol, FoodItemRecord::Sodium,
    FoodItemRecord::Fiber,    FoodItemRecord::Sugars,   FoodItemRecord::Protein,     FoodItemRecord::Carbohydrates,
    FoodItemRecord::VitaminA, FoodItemRecord::VitaminC, FoodItemRecord::Calcium,     FoodItemRecord::Iron,
    FoodItemRecord::Thiamin,  FoodItemRecord::Niacin};

// A whole number as the system writes it into a number field: plain number
// text (a leading blank when not negative), left-aligned and blank-padded.
// A value that fits only without its leading blank is written without it
// (readers ignore blanks: 1250 in a 4-character field is "1250"); one that
// does not fit even then is error 6, never cut into a different number.
std::string wholeNumberField(long long value, int width);

// The text without the blanks on either side (the padding of a field).
std::string stripBlanks(std::string_view text);

// The data-set file names of a data set.
inline std::string foodNameFile(const std::string& dataSet) { return dataSet + ".dsc"; }
inline std::string foodItemFile(const std::string& dataSet) { return dataSet + ".hfl"; }
inline std::string mealFile(const std::string& dataSet) { return dataSet + ".mfl"; }

}  // namespace mw
