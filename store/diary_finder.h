#pragma once
// "When did I last eat this?": the meal lines whose food name holds a part
// typed by the user, anywhere in the name and in either case, by date
// newest first. The names of a meal file are gathered once (each name once,
// with the lines that carry it), so a search is a pass over those names.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

struct FoundLines {
  // Record positions in the meal file: the newest date first (dates that
  // are no calendar date last), a date's lines in file order.
  std::vector<long> positions;
  long dates = 0;  // distinct dates among them
};

class DiaryNames {
 public:
  // From the meal file's bytes (whole 127-byte records).
  explicit DiaryNames(std::string_view mealFileBytes);
  // Nothing is found for an empty part (blanks at its ends are dropped).
  FoundLines find(std::string_view part) const;
  long lines() const { return lines_; }

 private:
  std::vector<std::string> names_;  // each name once: no trailing blanks, letters in capitals
  // Every line's position in listing order (newest date first, a date's
  // lines in file order), with its name's index and its date's rank.
  struct Line {
    long position;
    std::uint32_t name, date;
  };
  std::vector<Line> order_;
  long lines_ = 0;
};

}  // namespace mw
