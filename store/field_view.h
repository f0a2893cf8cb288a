#pragma once
// The record buffer of an open record file seen as fixed-width text fields:
// reading record n fills the buffer, a field is assigned left-justified
// (padded with blanks or cut), writing record n stores the buffer. The sort
// views the key bytes of the records it compares this way.
#include <string>
#include <string_view>
#include <vector>

#include "store/files.h"
#include "store/records.h"

namespace mw {

class FieldView {
 public:
  // Fields lying outside the record are error 5.
  FieldView(RecordFile& file, std::vector<Field> fields);

  void read(long n) { file_.readInto(n, buffer_); }
  void write(long n) { file_.write(n, buffer_); }

  std::string_view field(std::size_t i) const;
  void assign(std::size_t i, std::string_view text);
  const std::string& record() const { return buffer_; }

 private:
  const Field& at(std::size_t i) const;
  RecordFile& file_;
  std::vector<Field> fields_;
  std::string buffer_;
};

}  // namespace mw
