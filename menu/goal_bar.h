#pragma once
// A nutrient's day against its goal as a bar: 20 cells reach the goal, each a
// full block for 5% of it and a left half block for 2.5%; 4 more cells show
// up to 120%, and a pointer in the last cell says the day went beyond that.
#include <string>

#include "store/goals.h"

namespace mw {

inline constexpr int BarCells = 24;
inline constexpr int GoalCells = 20;

enum class GoalState {
  Plain,
  Passed,   // a most passed, or a target passed by more than a tenth: red
  Reached,  // a least reached, or a target within a tenth: green
};

struct GoalBar {
  int halves = 0;       // half cells filled, 0 to 2 * BarCells
  bool beyond = false;  // more than 120% of the goal
  GoalState state = GoalState::Plain;
};

// `goal` above 0.
GoalBar goalBar(GoalKind kind, double goal, double eaten);

// The bar's BarCells characters: blocks as filled, light shade for the rest
// of the way to the goal, blanks past it.
std::string barText(const GoalBar& bar);

}  // namespace mw
