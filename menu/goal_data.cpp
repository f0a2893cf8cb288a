/*
 * Gathers what a day-against-goals view needs into one GoalData, or tells the user why it cannot
 * and gives back nothing. Goals are settled first, since a refused default ends the work before
 * weights or meals are read. A damaged weight log does not stop it: the problem travels along as
 * text.
 */
#include "menu/goal_data.h"

#include "menu/food_message.h"
#include "menu/goals_form_screen.h"

namespace mw {

std::optional<GoalData> OpenGoalData(Console& console, DataSet& dataSet) {
  GoalsRead goals = dataSet.goals();
  // The question comes up only for a damaged file. After a yes, the goals used are those the read
  // itself returned.
  if (goals.damaged() && !OfferDefaultGoals(console, dataSet, goals.problem, "Use the default goals for now?"))
    return std::nullopt;
  const WeightRead weights = readWeights(dataSet.name());
  GoalData data{goals.goals, readDiary(dataSet.meals()), weights.log,
                weights.damaged() ? weightFileName(dataSet.name()) + " is damaged, " + weights.damage.problem : ""};
  // This test has to stand before the plain one below, which is true here as well.
  if (data.diary.days.empty() && data.diary.undated > 0) {
    // Lines there are, only none with a date a calendar has: saying that no
    // meal data was entered would send the user looking for lost meals.
    const long n = data.diary.undated;
    const bool one = n == 1;
    TellInBox(console, {"No meal line has a calendar date.",
                        "The " + std::to_string(n) + (one ? " meal line has a date that is no" : " meal lines have dates that are no"),
                        one ? "day of a calendar, and is left out." : "days of a calendar, and are left out.",
                        "Correct them in Meal review."});
    return std::nullopt;
  }
  if (data.diary.days.empty()) {
    TellInBox(console, {"No Meal Data has been entered.", "Enter data in Meal Entry section first."});
    return std::nullopt;
  }
  return data;
}

void DrawUndatedNote(Screen& screen, int row, const Diary& diary) {
  std::string note;
  if (diary.undated > 0)
    note = " " + std::to_string(diary.undated) + (diary.undated == 1 ? " meal line has" : " meal lines have") +
           " no calendar date and " + (diary.undated == 1 ? "is" : "are") + " left out.";
  // Padding to the full 80 columns wipes a longer note drawn earlier.
  note.resize(80, ' ');
  screen.writeAt(row, 1, note, 7, 1);
}

}  // namespace mw
