#pragma once
// One date against the goals, from the menu: the date is asked for as in
// meal entry (Enter takes the latest date of the diary); then every nutrient
// shows its goal, the amount eaten, what is left or how far over, and a bar.
// Up and PgUp step to the date with lines before, Down and PgDn to the one
// after; F1 asks for another date; Esc goes back to the menu.
#include <string>

#include "menu/goal_data.h"
#include "store/data_set.h"
#include "terminal/console.h"

namespace mw {

void GoalProgressScreen(Console& console, DataSet& dataSet);

// The screen for one date (its text and day number; a date without lines
// shows nothing eaten). Drawn whole; used by the screen and its tests.
// Without colour a mark before the bar tells a goal passed (!) or reached
// (a check mark), and the legend names the marks.
void DrawGoalProgress(Screen& screen, DataSet& dataSet, const GoalData& data, const std::string& date,
                      bool colour = true);

// The rows and columns the screen writes a nutrient's line at.
inline constexpr int ProgressFirstRow = 7;
inline constexpr int ProgressGoalColumn = 29, ProgressEatenColumn = 37, ProgressLeftColumn = 45,
                     ProgressMarkColumn = 56, ProgressBarColumn = 57;

}  // namespace mw
