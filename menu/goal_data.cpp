#include "menu/goal_data.h"

#include "menu/food_message.h"
#include "menu/goals_form_screen.h"

namespace mw {

std::optional<GoalData> openGoalData(Console& console, const std::string& dataSet) {
  GoalsRead goals = readGoals(dataSet);
  if (goals.damaged() && !offerDefaultGoals(console, dataSet, goals.problem, "Use the default goals for now?"))
    return std::nullopt;
  GoalData data{goals.goals, readDiary(dataSet)};
  if (data.diary.days.empty()) {
    tellInBox(console, {"No Meal Data has been entered.", "Enter data in Meal Entry section first."});
    return std::nullopt;
  }
  return data;
}

void drawUndatedNote(Screen& screen, int row, const Diary& diary) {
  std::string note;
  if (diary.undated > 0)
    note = " " + std::to_string(diary.undated) + (diary.undated == 1 ? " meal line has" : " meal lines have") +
           " no calendar date and " + (diary.undated == 1 ? "is" : "are") + " left out.";
  note.resize(80, ' ');
  screen.writeAt(row, 1, note, 7, 1);
}

}  // namespace mw
