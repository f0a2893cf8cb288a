#pragma once
// What the day-against-goals and trend screens start from: the data set's
// goals (a damaged file named, and the defaults offered) and its meal file
// read once into days.
#include <optional>
#include <string>

#include "store/data_set.h"
#include "store/diary_days.h"
#include "store/goals.h"
#include "store/weight_log.h"
#include "terminal/console.h"

namespace mw {

struct GoalData {
  Goals goals;
  Diary diary;
  // The weights that read; a damaged log is said on the weight chart.
  WeightLog weights = {};
  std::string weightProblem = {};
};

// Nothing when the user turned the default goals down, or when the diary
// holds no dated meal line (which is said first).
std::optional<GoalData> OpenGoalData(Console& console, DataSet& dataSet);

// Row `row` across the screen: the note that lines without a calendar date
// were left out, or blank when there are none.
void DrawUndatedNote(Screen& screen, int row, const Diary& diary);

}  // namespace mw
