#pragma once
// The food form: what the user types for one food (or for a quick add of a
// meal line) (a name, the serving and
// the fourteen values of one serving), checked field by field against the
// record layout before anything is written.
#include <array>
#include <string>

#include "store/food_bank.h"
#include "store/records.h"

namespace mw {

struct FoodForm {
  // Field numbers: the name, the serving unit, the serving size, then the
  // fourteen values in the screens' nutrient order (Calories first).
  static constexpr int Name = 0, Unit = 1, Size = 2, FirstValue = 3;
  static constexpr int FieldCount = FirstValue + NutrientCount;
  std::array<std::string, FieldCount> text;

  // The label the screen shows for a field ("Calories", "Sodium (mg)").
  static const std::string& label(int field);
  // The width of the record field the text goes into.
  static int width(int field);
  static bool isPercent(int field);
};

// The first field that cannot be stored, with the reason as the screen says
// it; field -1 when every field is right.
struct FormProblem {
  int field = -1;
  std::string message;
  bool ok() const { return field < 0; }
};

// Name 1 to 25 characters (code page 437 bytes that store/name_text.h
// takes; another is named), no leading blank; unit 1 to 7; serving size a
// number above 0; each value a number of 0 or more. Every number must fit
// its field.
FormProblem checkFoodFields(const FoodForm& form);
// The fields checked, and the name not that of another food of `bank`
// (letter case ignored; `editing` is the record being changed, 0 for a new
// food).
FormProblem checkFoodForm(const FoodForm& form, const FoodBank& bank, long editing);

// The record the checked form stands for: texts left-aligned, numbers as
// typed behind one blank (dropped only when the number fills the field
// without it); the reserved stretches blank.
FoodItemRecord recordFromForm(const FoodForm& form);
// The form of a new food: a serving of 1 unit and every value 0, for the
// user to type over.
FoodForm newFoodForm();
// The form that shows a stored food: each field's text without blanks.
FoodForm formFromRecord(const FoodItemRecord& record);

}  // namespace mw
