/*
 * Turns an amount eaten into filled half cells and a state, then into the characters of the bar.
 * The state compares the amounts themselves, so rounding the bar can't change it.
 */
#include "menu/goal_bar.h"

#include <algorithm>
#include <cmath>

namespace mw {

GoalBar goalBar(GoalKind kind, double goal, double eaten) {
  GoalBar bar;
  // Counts half cells, 40 to the goal: 1550 of 2000 gives 31, drawn as 15 full cells and a half.
  const double steps = std::max(eaten, 0.0) * 2 * GoalCells / goal;
  bar.beyond = steps > 2 * BarCells;
  // Down, so that a bar reaches the goal only when the goal is reached.
  bar.halves = static_cast<int>(std::min(std::floor(steps), 2.0 * BarCells));
  switch (kind) {
    case GoalKind::Most:
      if (eaten > goal) bar.state = GoalState::Passed;
      break;
    case GoalKind::Least:
      if (eaten >= goal) bar.state = GoalState::Reached;
      break;
    case GoalKind::Target:
      // For a goal of 50, 45 to 55 is Reached, more is Passed and less stays Plain.
      if (eaten > goal * 1.1)
        bar.state = GoalState::Passed;
      else if (eaten >= goal * 0.9)
        bar.state = GoalState::Reached;
      break;
  }
  return bar;
}

std::string barText(const GoalBar& bar) {
  std::string cells;
  for (int i = 0; i < BarCells; ++i) {
    if (2 * (i + 1) <= bar.halves)
      cells += '\xDB';
    else if (2 * i + 1 == bar.halves)
      cells += '\xDD';
    else
      cells += i < GoalCells ? '\xB0' : ' ';
  }
  if (bar.beyond) cells.back() = '\x10';
  return cells;
}

}  // namespace mw
