/*
 * Checks the CSV reader and writer on text held in memory. Tables of small inputs go through
 * readCsv, and the rows that come back, or the CsvError it throws, are compared with the expected
 * ones. The last test sends fields out through csvLine and back through readCsv, so both must
 * agree on quoting.
 */
#include "store/csv.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::string>;

TEST(Csv, ReadsQuotedFieldsAndLineEnds) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<Fields> rows;
  };
  const std::vector<Case> cases = {
      {"plain fields, CR LF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"LF only, no final line end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"empty fields", ",x,\r\n", {{"", "x", ""}}},
      {"comma inside quotes", "\"Apple, raw\",1\r\n", {{"Apple, raw", "1"}}},
      {"doubled quote", "\"say \"\"hi\"\"\",2\r\n", {{"say \"hi\"", "2"}}},
      {"CR LF inside quotes", "\"two\r\nlines\",3\r\n", {{"two\r\nlines", "3"}}},
      {"empty quoted field", "\"\",4\r\n", {{"", "4"}}},
      {"empty lines skipped", "a\r\n\r\n\r\nb\r\n", {{"a"}, {"b"}}},
      {"byte-order mark dropped", "\xEF\xBB\xBFname,x\r\n", {{"name", "x"}}},
      {"trailing comma at the end of the text", "a,", {{"a", ""}}},
  };
  for (const auto& c : cases) {
    auto rows = mw::readCsv(c.text);
    // Stops the test on a wrong row count, since the loop below indexes both lists by the same i.
    ASSERT_EQ(rows.size(), c.rows.size()) << c.what;
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].fields, c.rows[i]) << c.what;
  }
}

TEST(Csv, RowsKnowTheLineTheyStartOn) {
  auto rows = mw::readCsv("h\r\n\"multi\nline\"\r\n\r\nlast\r\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].line, 1);
  EXPECT_EQ(rows[1].line, 2);
  EXPECT_EQ(rows[2].line, 5);
}

TEST(Csv, MalformedTextNamesItsLine) {
  struct Case {
    std::string text;
    long line;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"a\r\nb\r\n\"open,1\r\nmore\r\n", 3, "a quoted field is not closed"},
      {"a\r\n\"x\"y,1\r\n", 2, "text follows the closing quote of a field"},
      {"a\r\nb\r\nab\"c\r\n", 3, "a quote inside a field that does not start with one"},
  };
  for (const auto& c : cases) {
    try {
      mw::readCsv(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const mw::CsvError& e) {
      EXPECT_EQ(e.line(), c.line) << c.text;
      EXPECT_EQ(e.reason(), c.reason) << c.text;
      EXPECT_EQ(e.message(), "line " + std::to_string(c.line) + ": " + c.reason);
    }
  }
}

TEST(Csv, WrittenLinesReadBackUnchanged) {
  const Fields fields = {"plain", "with, comma", "with \"quotes\"", "two\r\nlines", "", " blanks "};
  std::string line = mw::csvLine(fields);
  // Commas, quotes and line ends force quoting; empty fields and outer blanks do not.
  EXPECT_EQ(line, "plain,\"with, comma\",\"with \"\"quotes\"\"\",\"two\r\nlines\",, blanks \r\n");
  auto rows = mw::readCsv(line + line);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].fields, fields);
  EXPECT_EQ(rows[1].fields, fields);
}

}  // namespace
