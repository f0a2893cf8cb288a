/*
 * Parses, sorts and writes the weight log of a data set. parseWeights goes through the text line
 * by line, puts the good lines into a WeightLog and notes the others as damage; weightsText turns
 * a log back into file text. The map is keyed by date text, which puts 01/05/25 before 12/30/24,
 * so listing and writing both take their order from entriesByDay. A log holds just the lines that
 * read, so writing one back after a damaged read leaves the damaged lines out.
 */
#include "store/weight_log.h"

#include <algorithm>
#include <vector>

#include "store/diary_days.h"
#include "store/file_change.h"
#include "store/files.h"

namespace mw {

namespace {

// A text that is no calendar date counts as day 0, so sorting needs no failure path.
long dayOf(const std::string& date) {
  const auto when = calendarDate(date);
  return when ? dayNumber(*when) : 0;
}

}  // namespace

const std::string& weightUnitWord(WeightUnit unit) {
  static const std::string kg = "kg", lb = "lb";
  return unit == WeightUnit::Kg ? kg : lb;
}

std::optional<WeightTenths> weightFrom(std::string_view text) {
  WeightTenths whole = 0;
  int digits = 0, decimals = -1;  // -1: no point yet
  WeightTenths tenth = 0;
  for (char c : text) {
    if (c == '.' && decimals < 0) {
      decimals = 0;
    } else if (c >= '0' && c <= '9') {
      if (decimals < 0) {
        // At most five digits, leading zeros included, keep `whole` far from overflow: "000072" is
        // refused.
        if (++digits > 5) return std::nullopt;
        whole = whole * 10 + (c - '0');
      } else {
        if (++decimals > 1) return std::nullopt;
        tenth = c - '0';
      }
    } else {
      return std::nullopt;
    }
  }
  // Refuses an empty text and a lone "."; "72." passes as 720 and ".5" as 5.
  if (digits == 0 && decimals <= 0) return std::nullopt;
  const WeightTenths t = whole * 10 + tenth;
  if (t <= 0 || t > MaxWeightTenths) return std::nullopt;
  return t;
}

std::string weightText(WeightTenths tenths) {
  std::string t = std::to_string(tenths / 10);
  if (tenths % 10 != 0) t += "." + std::to_string(tenths % 10);
  return t;
}

WeightRead parseWeights(std::string_view text) {
  WeightRead r;
  forEachEntryLine(text, [&](long number, std::string_view line) {
    const SplitLine w = splitFirstWord(line);
    if (w.first == "unit") {
      if (w.rest != "kg" && w.rest != "lb")
        return r.damage.add(number, "the unit is kg or lb, not \"" + std::string(w.rest.substr(0, 12)) + "\".");
      if (r.log.unit) return r.damage.add(number, "the unit is given twice.");
      r.log.unit = w.rest == "kg" ? WeightUnit::Kg : WeightUnit::Lb;
      return;
    }
    const std::string date(w.first);
    if (!calendarDate(date)) return r.damage.add(number, "\"" + date.substr(0, 12) + "\" is no date as MM/DD/YY.");
    const std::optional<WeightTenths> weight = weightFrom(w.rest);
    // One look-up a line: the date goes in unless it is there already.
    const auto [at, added] = r.log.weights.try_emplace(date, weight.value_or(0));
    // The first line of a date wins. This has to return before the weight check: `at` is then the
    // earlier line's entry, which the erase below would remove.
    if (!added) return r.damage.add(number, date + " has a weight already.");
    if (!weight) {
      // Takes out the 0 put in as a placeholder, so that a later good line for the same date is
      // still accepted.
      r.log.weights.erase(at);
      return r.damage.add(
          number, "the weight of " + date + " must be a number above 0 and at most 1500, with up to one decimal.");
    }
  });
  return r;
}

namespace {

using WeightEntry = std::pair<const std::string, WeightTenths>;

// The log's entries by calendar day, each date's day worked out once, not
// at every comparison: newest first (dates of one day in text order), or
// the reverse of that.
std::vector<std::pair<long, const WeightEntry*>> entriesByDay(const WeightLog& log, bool newestFirst) {
  // The pointers lead into the log's own map, so the log must outlive the result with its entries
  // in place.
  std::vector<std::pair<long, const WeightEntry*>> days;
  days.reserve(log.weights.size());
  if (newestFirst) {
    for (const auto& entry : log.weights) days.emplace_back(dayOf(entry.first), &entry);
    std::stable_sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  } else {
    // The stable sort keeps equal days in the order they were added, so walking the map backwards
    // makes this the exact reverse of the newest-first list.
    for (auto e = log.weights.rbegin(); e != log.weights.rend(); ++e) days.emplace_back(dayOf(e->first), &*e);
    std::stable_sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  return days;
}

}  // namespace

std::vector<std::string> weightDatesNewestFirst(const WeightLog& log) {
  std::vector<std::string> dates;
  dates.reserve(log.weights.size());
  for (const auto& d : entriesByDay(log, true)) dates.push_back(d.second->first);
  return dates;
}

std::string weightsText(const WeightLog& log) {
  std::string out =
      "; Weight log: the unit (kg or lb) once, then one date a line: the date as\r\n"
      "; MM/DD/YY and the weight, with up to one decimal.\r\n";
  if (log.unit) out += "unit " + weightUnitWord(*log.unit) + "\r\n";
  const auto days = entriesByDay(log, false);
  out.reserve(out.size() + days.size() * 20);
  for (const auto& d : days) {
    out += d.second->first;
    out += "  ";
    out += weightText(d.second->second);
    out += "\r\n";
  }
  return out;
}

WeightRead readWeights(const std::string& dataSet) {
  FileAsRead file(weightFileName(dataSet));
  WeightRead read = parseWeights(readAsSeen(file));
  read.file = file;
  return read;
}

void writeWeights(const std::string& dataSet, const WeightLog& log) {
  changeFile(weightFileName(dataSet), weightsText(log));
}

void writeWeights(const std::string& dataSet, const WeightLog& log, WeightRead& read) {
  read.file = FileAsRead(weightFileName(dataSet));
  writeAsSeen(read.file, weightsText(log));
  // Set only after the write has returned: if it throws, the log and damage in `read` stay as they
  // were.
  read.log = log;
  read.damage = {};
}

void writeWeights(const std::string& dataSet, WeightRead& read) {
  read.file = FileAsRead(weightFileName(dataSet));
  writeAsSeen(read.file, weightsText(read.log));
  read.damage = {};
}

}  // namespace mw
