/*
 * Reads CSV text into rows and writes fields back with the same quoting. CsvReader holds the whole
 * text with a position and a line count, so each call of next continues where the last one
 * stopped; readCsv calls it until it returns false. A malformed row leaves by CsvError, and
 * readCsv then returns no rows at all. csvLine joins what csvField makes of each field.
 */
#include "store/csv.h"

namespace mw {

CsvError::CsvError(long line, std::string reason)
    : Error(err::IllegalCall, "line " + std::to_string(line) + ": " + reason),
      line_(line),
      reason_(std::move(reason)) {}

std::string CsvError::message() const { return "line " + std::to_string(line_) + ": " + reason_; }

CsvReader::CsvReader(std::string text) : text_(std::move(text)) {
  if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
}

bool CsvReader::next(CsvRow& row) {
  const std::size_t n = text_.size();
  // A line end is CR LF, LF or a lone CR; returns false when there is none here.
  auto skipLineEnd = [&] {
    if (pos_ < n && text_[pos_] == '\r') {
      ++pos_;
      if (pos_ < n && text_[pos_] == '\n') ++pos_;
    } else if (pos_ < n && text_[pos_] == '\n') {
      ++pos_;
    } else {
      return false;
    }
    ++line_;
    return true;
  };
  while (skipLineEnd()) {
  }
  if (pos_ >= n) return false;

  // Taken before the fields are read, since a quoted field may hold line ends and move line_ on.
  row.line = line_;
  row.fields.clear();
  for (;;) {
    std::string field;
    if (text_[pos_] == '"') {
      // An unclosed quote swallows the text up to its end, so the error names the line where the
      // field opened.
      const long opened = line_;
      ++pos_;
      for (;;) {
        if (pos_ >= n) throw CsvError(opened, "a quoted field is not closed");
        char c = text_[pos_++];
        if (c == '"') {
          if (pos_ < n && text_[pos_] == '"') {
            field += '"';
            ++pos_;
            continue;
          }
          break;
        }
        if (c == '\n') ++line_;
        // A CR before LF is not counted here, because the LF that follows counts the line.
        if (c == '\r' && (pos_ >= n || text_[pos_] != '\n')) ++line_;
        field += c;
      }
      if (pos_ < n && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n')
        throw CsvError(line_, "text follows the closing quote of a field");
    } else {
      while (pos_ < n && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n') {
        if (text_[pos_] == '"') throw CsvError(line_, "a quote inside a field that does not start with one");
        field += text_[pos_++];
      }
    }
    row.fields.push_back(std::move(field));
    if (pos_ < n && text_[pos_] == ',') {
      ++pos_;
      // A comma as the last character of the text still yields an empty field: "a," gives two
      // fields.
      if (pos_ >= n) {
        row.fields.emplace_back();
        break;
      }
      continue;
    }
    skipLineEnd();
    break;
  }
  return true;
}

std::vector<CsvRow> readCsv(std::string text) {
  CsvReader reader(std::move(text));
  std::vector<CsvRow> rows;
  CsvRow row;
  while (reader.next(row)) rows.push_back(row);
  return rows;
}

std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  // Doubling lets next tell an inner quote from the closing one: a"b is written "a""b".
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string csvLine(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) out += ',';
    out += csvField(fields[i]);
  }
  out += "\r\n";
  return out;
}

}  // namespace mw
