#pragma once
// The goals form: the daily goal of each of the fourteen nutrients as typed,
// checked field by field before the goals file is written.
#include <array>
#include <string>

#include "menu/food_form.h"
#include "store/goals.h"

namespace mw {

// The fourteen nutrients, then the body weight.
inline constexpr int WeightGoalField = NutrientCount;
inline constexpr int GoalsFormFields = NutrientCount + 1;

struct GoalsForm {
  std::array<std::string, GoalsFormFields> text;  // "" for no goal
};

GoalsForm formFromGoals(const Goals& goals);
// The first field that is no goal amount (a number above 0 and at most
// 99999, or nothing), named as the form names it; field -1 when all are right.
FormProblem checkGoalsForm(const GoalsForm& form);
// The goals of a checked form.
Goals goalsFromForm(const GoalsForm& form);

}  // namespace mw
