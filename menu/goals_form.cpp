/*
 * Turns stored goals into the text of the form's fields and back, with a check between. Blanks
 * around an entry are ignored in both the check and the conversion.
 */
#include "menu/goals_form.h"

namespace mw {

GoalsForm formFromGoals(const Goals& goals) {
  GoalsForm form;
  for (int n = 0; n < NutrientCount; ++n)
    if (goals.amount[n]) form.text[n] = goalAmountText(*goals.amount[n]);
  if (goals.weight) form.text[WeightGoalField] = goalAmountText(*goals.weight);
  return form;
}

// Stops at the first wrong field, so the message and the field number belong together.
FormProblem checkGoalsForm(const GoalsForm& form) {
  for (int n = 0; n < NutrientCount; ++n) {
    const std::string t = stripBlanks(form.text[n]);
    if (!t.empty() && !goalAmountFrom(t))
      return {
          n, FoodForm::label(FoodForm::FirstValue + n) + ": a number above 0 and at most 99999, or empty for no goal."};
  }
  const std::string w = stripBlanks(form.text[WeightGoalField]);
  if (!w.empty() && !weightGoalFrom(w))
    return {WeightGoalField, "Weight: a number above 0 and at most 1500, with up to one decimal, or empty for no goal."};
  return {};
}

// Call it only after checkGoalsForm has passed: text that does not parse would silently become no
// goal here.
Goals goalsFromForm(const GoalsForm& form) {
  Goals goals;
  for (int n = 0; n < NutrientCount; ++n) goals.amount[n] = goalAmountFrom(stripBlanks(form.text[n]));
  goals.weight = weightGoalFrom(stripBlanks(form.text[WeightGoalField]));
  return goals;
}

}  // namespace mw
