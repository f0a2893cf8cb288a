/*
 * Keeps the daily nutrient goals and the weight goal of a data set in a text file that can be
 * edited by hand. One table in nutrient order supplies the words, kinds and standard amounts to
 * the writer, the parser and the defaults alike. Parsing stops at the first problem, and a damaged
 * file yields the default goals as a whole along with the reason. Reading also records the state
 * of the file, which the writeGoals overload taking that read checks before it writes.
 */
#include "store/goals.h"

#include <sstream>
#include <vector>

#include "base/numbers.h"
#include "store/file_change.h"
#include "store/files.h"
#include "store/weight_log.h"

namespace mw {

namespace {

// An entry's place in the table is its nutrient number; nothing else links the two.
struct NutrientGoal {
  const char* key;  // the nutrient's word in the file
  GoalKind kind;
  // Empty means no goal by default, as for sugars.
  std::optional<double> standard;
};

// In the screens' nutrient order.
const std::array<NutrientGoal, NutrientCount> kNutrients{{
    {"calories", GoalKind::Target, 2000},
    {"saturated-fat", GoalKind::Most, 20},
    {"cholesterol", GoalKind::Most, 300},
    {"sodium", GoalKind::Most, 2300},
    {"fiber", GoalKind::Least, 28},
    {"sugars", GoalKind::Most, std::nullopt},
    {"protein", GoalKind::Least, 50},
    {"carbohydrates", GoalKind::Target, 275},
    {"vitamin-a", GoalKind::Least, 100},
    {"vitamin-c", GoalKind::Least, 100},
    {"calcium", GoalKind::Least, 100},
    {"iron", GoalKind::Least, 100},
    {"thiamin", GoalKind::Least, 100},
    {"niacin", GoalKind::Least, 100},
}};

const std::string kNone = "none";

// Splitting at white space also drops the carriage return that parseGoals leaves at the end of a
// line.
std::vector<std::string> words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

int nutrientOfKey(const std::string& key) {
  for (int n = 0; n < NutrientCount; ++n)
    if (key == kNutrients[n].key) return n;
  return -1;
}

// What is wrong with one line naming nutrient n, or "".
std::string lineProblem(int n, const std::vector<std::string>& w, std::optional<double>& amount) {
  // `amount` stays empty both for "none" and for a line that stops after the kind; neither is a
  // problem. The unit may be left out as well, but one that is given must be the nutrient's own.
  const std::string key = kNutrients[n].key;
  const std::string& kind = goalKindWord(kNutrients[n].kind);
  if (w.size() < 2) return key + " needs its kind, " + kind + ".";
  // The kind is fixed by the table. The file has to repeat it and cannot change it.
  if (w[1] != kind) return key + " takes a " + kind + ", not \"" + w[1] + "\".";
  if (w.size() > 4) return "more words than name, kind, amount and unit.";
  if (w.size() >= 3 && w[2] != kNone) {
    amount = goalAmountFrom(w[2]);
    if (!amount) return "the amount of " + key + " must be a number above 0 and at most 99999, or none.";
  }
  if (w.size() == 4 && w[3] != nutrientUnit(n)) return key + " is in " + nutrientUnit(n) + ", not \"" + w[3] + "\".";
  return {};
}

}  // namespace

GoalKind goalKind(int nutrient) { return kNutrients.at(nutrient).kind; }

const std::string& goalKindWord(GoalKind kind) {
  static const std::array<std::string, 3> words{"target", "most", "least"};
  // The words stand in the numeric order of GoalKind; reordering one without the other would put
  // wrong kinds into the file.
  return words[static_cast<int>(kind)];
}

const std::string& nutrientUnit(int nutrient) {
  static const std::array<std::string, 4> units{"kcal", "g", "mg", "%"};
  if (nutrient == Calories) return units[0];
  if (nutrient == Cholesterol || nutrient == Sodium) return units[2];
  // Relies on the percent nutrients standing together at the end of the order, from VitaminA on.
  return nutrient >= VitaminA ? units[3] : units[1];
}

Goals defaultGoals() {
  Goals g;
  for (int n = 0; n < NutrientCount; ++n) g.amount[n] = kNutrients[n].standard;
  return g;
}

std::string goalAmountText(double amount) {
  std::string t = numberText(amount, 7);
  // A text that arrives as " .5" leaves as "0.5".
  if (!t.empty() && t[0] == ' ') t.erase(0, 1);
  if (!t.empty() && t[0] == '.') t.insert(0, 1, '0');
  return t;
}

std::optional<double> goalAmountFrom(std::string_view text) {
  if (!isPlainDecimal(text)) return std::nullopt;
  // More whole digits than the largest goal has (leading zeros aside) is no
  // goal either, however many: such a text is too large even to convert.
  const std::string_view whole = text.substr(0, text.find('.'));
  // "000123.5" has three digits from its first nonzero one and passes; "123456" has six and is
  // refused. "0.5" has no nonzero whole digit and goes on to the conversion.
  const std::size_t first = whole.find_first_not_of('0');
  if (first != std::string_view::npos && whole.size() - first > 5) return std::nullopt;
  const double v = textToNumber(text);
  // Zero is not a goal; "none" is how the file says there is no goal.
  if (v <= 0 || v > MaxGoal) return std::nullopt;
  return v;
}

std::optional<double> weightGoalFrom(std::string_view text) {
  const std::optional<WeightTenths> t = weightFrom(text);
  if (!t) return std::nullopt;
  // The log's reading is in tenths, so 1805 becomes 180.5.
  return static_cast<double>(*t) / 10;
}

std::string goalsText(const Goals& goals) {
  std::string out =
      "; Daily goals, one nutrient a line: its name, the kind of goal (a target\r\n"
      "; to come near, a most not to pass, a least to reach), the amount a day\r\n"
      "; or none, and the unit. Vitamins and minerals are in % of the daily value.\r\n";
  for (int n = 0; n < NutrientCount; ++n) {
    std::string line = kNutrients[n].key;
    // The longest nutrient words have 13 characters, so padding to 15 leaves a gap before the
    // kind. A word of 15 or more would run into it, or be cut.
    line.resize(15, ' ');
    std::string kind = goalKindWord(kNutrients[n].kind);
    kind.resize(8, ' ');
    std::string amount = goals.amount[n] ? goalAmountText(*goals.amount[n]) : kNone;
    if (amount.size() < 8) amount.insert(0, 8 - amount.size(), ' ');
    out += line + kind + amount + " " + nutrientUnit(n) + "\r\n";
  }
  // This line carries no unit, and parseGoals refuses a fourth word on it.
  std::string line = WeightGoalKey;
  line.resize(15, ' ');
  std::string amount = goals.weight ? goalAmountText(*goals.weight) : kNone;
  if (amount.size() < 8) amount.insert(0, 8 - amount.size(), ' ');
  out += "; The weight goal is in the unit of the weight log.\r\n";
  out += line + "target  " + amount + "\r\n";
  return out;
}

GoalsRead parseGoals(std::string_view text) {
  GoalsRead r;
  r.found = true;
  std::array<bool, NutrientCount> seen{};
  bool seenWeight = false;
  long lineNo = 0;
  // An editor may have put a byte-order mark in front.
  std::size_t pos = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // A last line without a line break is still read; pos then lands beyond the size and ends the
    // loop.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    const std::vector<std::string> w = words(line);
    // Blank and comment lines are skipped after lineNo has counted them, so a reported number
    // matches what an editor shows.
    if (w.empty() || w[0][0] == ';' || w[0][0] == '#') continue;
    const std::string where = "line " + std::to_string(lineNo) + ": ";
    // The weight is not in the nutrient table, so it must be caught before the lookup, which would
    // call it unknown. Unlike the nutrients it may be missing from the file.
    if (w[0] == WeightGoalKey) {
      std::string why;
      if (seenWeight)
        why = "weight is given twice.";
      else if (w.size() < 2 || w[1] != "target")
        why = "weight takes a target.";
      else if (w.size() > 3)
        why = "more words than name, kind and amount for the weight.";
      else if (w.size() == 3 && w[2] != kNone && !weightGoalFrom(w[2]))
        why = "the weight must be a number above 0 and at most 1500, with up to one decimal, or none.";
      if (!why.empty()) {
        r.problem = where + why;
        break;
      }
      seenWeight = true;
      if (w.size() == 3 && w[2] != kNone) r.goals.weight = weightGoalFrom(w[2]);
      continue;
    }
    const int n = nutrientOfKey(w[0]);
    std::string why;
    std::optional<double> amount;
    // The unknown case must be tested first, because n = -1 cannot index seen.
    if (n < 0)
      why = "\"" + w[0] + "\" is not a nutrient of the goals.";
    else if (seen[n])
      why = std::string(kNutrients[n].key) + " is given twice.";
    else
      why = lineProblem(n, w, amount);
    if (!why.empty()) {
      r.problem = where + why;
      break;
    }
    // A nutrient set to "none" counts as seen, which keeps it apart from one whose line is
    // missing.
    seen[n] = true;
    r.goals.amount[n] = amount;
  }
  // Skipped once a problem is noted, so the first one found is the one reported.
  for (int n = 0; n < NutrientCount && r.problem.empty(); ++n)
    if (!seen[n]) r.problem = std::string(kNutrients[n].key) + " has no line.";
  // Goals already taken from good lines are dropped too, so the caller does not get a mix of the
  // file and the defaults.
  if (r.damaged()) r.goals = defaultGoals();
  return r;
}

GoalsRead readGoals(const std::string& dataSet) {
  const std::string name = goalsFileName(dataSet);
  FileAsRead file(name);
  if (!fileExists(name)) {
    file.seenMissing();
    return GoalsRead{defaultGoals(), false, {}, file};
  }
  const std::string text = readWholeFile(name);
  // The state is recorded from the very text that is parsed, so the two cannot differ.
  file.seen(text);
  GoalsRead read = parseGoals(text);
  read.file = file;
  return read;
}

// Replaces the file without looking at what is there now; the overload below is for goals that
// were read first.
void writeGoals(const std::string& dataSet, const Goals& goals) {
  changeFile(goalsFileName(dataSet), goalsText(goals));
}

void writeGoals(const std::string& dataSet, const Goals& goals, const GoalsRead& read) {
  // Checked before anything is written, so a check that throws leaves the file as it is.
  read.file.check();
  writeGoals(dataSet, goals);
}

}  // namespace mw
