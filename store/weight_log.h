#pragma once
// The body weight of a data set by date, kept in <name>.wgt beside its
// other files: a text a person can read and correct, the unit (kg or lb)
// once, chosen when the first weight is entered, then one date a line with
// its weight.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "store/file_as_read.h"
#include "store/line_file.h"

namespace mw {

inline const std::string WeightExtension = ".wgt";
inline std::string weightFileName(const std::string& dataSet) { return dataSet + WeightExtension; }
// A damaged weight file is kept as <name>.wgt.bad before its damaged lines go.
inline std::string damagedWeightName(const std::string& dataSet) { return weightFileName(dataSet) + ".bad"; }

enum class WeightUnit { Kg, Lb };
// "kg" or "lb".
const std::string& weightUnitWord(WeightUnit unit);

// A weight in tenths of its unit: 725 is 72.5.
using WeightTenths = long;
inline constexpr WeightTenths MaxWeightTenths = 15000;  // 1,500 of either unit

// A weight typed or read: digits with at most one decimal, above 0 and at
// most 1,500 ("72", "72.5", ".5"); nothing for any other text.
std::optional<WeightTenths> weightFrom(std::string_view text);
// "72.5", "72" (no decimal for a whole number).
std::string weightText(WeightTenths tenths);

struct WeightLog {
  std::optional<WeightUnit> unit;               // none until the first weight is entered
  std::map<std::string, WeightTenths> weights;  // by date text, as the meal file holds dates
  bool operator==(const WeightLog&) const = default;
};

struct WeightRead {
  WeightLog log;  // the lines that read (all of them when the file is whole)
  LineDamage damage;
  FileAsRead file;  // the file as it was read (readWeights)
  bool damaged() const { return damage.any(); }
};
WeightRead parseWeights(std::string_view text);
// The file's whole text, the dates in calendar order.
std::string weightsText(const WeightLog& log);

// A missing file is an empty log without a unit.
WeightRead readWeights(const std::string& dataSet);
// Replaces the file whole (a complete, flushed new file renamed over it).
void writeWeights(const std::string& dataSet, const WeightLog& log);
// The same, `read` then holding the log as written (no file read again).
void writeWeights(const std::string& dataSet, const WeightLog& log, WeightRead& read);
// The log `read` holds written as it is (a change made to it in place).
void writeWeights(const std::string& dataSet, WeightRead& read);

// The log's dates newest first (by calendar day; a text that is no calendar
// date cannot be in a log that read).
std::vector<std::string> weightDatesNewestFirst(const WeightLog& log);

}  // namespace mw
