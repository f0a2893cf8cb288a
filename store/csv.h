#pragma once
// Comma-separated text as spreadsheets write it: fields in double quotes may
// hold commas, line ends and quotes (written twice); lines end in CR LF or LF.
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace mw {

// A fault in one line of a text file the user gave us: where it is and a
// reason a person can act on ("line 12: calories \"abc\" is not a number").
class CsvError : public Error {
 public:
  CsvError(long line, std::string reason);
  long line() const noexcept { return line_; }
  const std::string& reason() const noexcept { return reason_; }
  // "line 12: " followed by the reason.
  std::string message() const;

 private:
  long line_;
  std::string reason_;
};

struct CsvRow {
  long line = 0;  // the line of the file the row starts on, from 1
  std::vector<std::string> fields;
};

// Reads rows one after another. Empty lines are skipped; a byte-order mark
// at the very start is dropped. A malformed row raises CsvError.
class CsvReader {
 public:
  explicit CsvReader(std::string text);
  // The next row, or false at the end of the text.
  bool next(CsvRow& row);

 private:
  std::string text_;
  std::size_t pos_ = 0;
  long line_ = 1;
};

std::vector<CsvRow> readCsv(std::string text);

// One field as it is written: in quotes (inner quotes doubled) when it holds
// a comma, a quote or a line end, as it stands otherwise.
std::string csvField(std::string_view text);
// A whole line: the fields separated by commas, ended by CR LF.
std::string csvLine(const std::vector<std::string>& fields);

}  // namespace mw
