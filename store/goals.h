#pragma once
// The daily goals of a data set: <name>.gol beside its other files, a short
// text a person can read and correct, one nutrient a line. Each nutrient has
// one kind of goal: a target to come near, a most not to pass, or a least to
// reach; a nutrient may have no goal at all.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "store/file_as_read.h"
#include "store/records.h"

namespace mw {

enum class GoalKind { Target, Most, Least };

GoalKind goalKind(int nutrient);
// "target", "most" or "least", as the file says it.
const std::string& goalKindWord(GoalKind kind);
// The unit of a nutrient's amounts: "kcal", "g", "mg" or "%".
const std::string& nutrientUnit(int nutrient);

// The largest goal the form and the file take.
inline constexpr double MaxGoal = 99999;

struct Goals {
  std::array<std::optional<double>, NutrientCount> amount{};  // no value: no goal
  // A target body weight, in the unit of the weight log; a file without
  // its line has none.
  std::optional<double> weight;
  bool operator==(const Goals&) const = default;
};

// The weight goal's word in the file and its amount: as a weight of the log
// (above 0, at most 1500, up to one decimal).
inline const std::string WeightGoalKey = "weight";
std::optional<double> weightGoalFrom(std::string_view text);

// The daily values of food labels for a 2,000-calorie diet; sugars no goal.
Goals defaultGoals();

inline const std::string GoalsExtension = ".gol";
inline std::string goalsFileName(const std::string& dataSet) { return dataSet + GoalsExtension; }

// An amount as the file and the form show it: "2000", "0.5".
std::string goalAmountText(double amount);
// A goal amount typed or read: a plain number above 0 and at most MaxGoal;
// nothing when the text is no such number.
std::optional<double> goalAmountFrom(std::string_view text);

// The file's whole text.
std::string goalsText(const Goals& goals);

struct GoalsRead {
  Goals goals;          // the defaults when the file is missing or damaged
  bool found = false;   // the file exists
  std::string problem;  // why a damaged file cannot be read ("line 4: ..."); "" when it can
  FileAsRead file;      // the file as it was read (readGoals)
  bool damaged() const { return !problem.empty(); }
};
GoalsRead parseGoals(std::string_view text);

// The data set's goals; a missing file gives the defaults (nothing is written).
GoalsRead readGoals(const std::string& dataSet);
// Replaces the file whole (a complete, flushed new file renamed over it).
void writeGoals(const std::string& dataSet, const Goals& goals);
// The same after checking that the file is still the one `read` of it
// (error 75 when another machine's version came in since).
void writeGoals(const std::string& dataSet, const Goals& goals, const GoalsRead& read);

}  // namespace mw
