/*
 * Lays fixed-width fields over one record-sized buffer, which starts as blanks. The constructor
 * checks every field against the record length, so later calls need to check only the index. What
 * FieldView::field returns looks into the buffer and changes with it.
 */
#include "store/field_view.h"

#include <algorithm>

#include "base/error.h"

namespace mw {

FieldView::FieldView(RecordFile& file, std::vector<Field> fields)
    : file_(file),
      fields_(std::move(fields)),
      buffer_(static_cast<std::size_t>(file.recordLength()), ' ') {
  for (const Field& f : fields_)
    if (f.offset < 0 || f.width < 0 || f.offset + f.width > file.recordLength()) raise(err::IllegalCall, "field view");
}

const Field& FieldView::at(std::size_t i) const {
  if (i >= fields_.size()) raise(err::IllegalCall, "no such field");
  return fields_[i];
}

std::string_view FieldView::field(std::size_t i) const {
  const Field& f = at(i);
  return std::string_view(buffer_).substr(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.width));
}

void FieldView::assign(std::size_t i, std::string_view text) {
  const Field& f = at(i);
  const auto width = static_cast<std::size_t>(f.width);
  // With a width of 5, "ab" gains three blanks and "abcdefg" becomes "abcde". Working on a copy
  // lets `text` be a view of this same buffer.
  std::string padded(text.substr(0, std::min(text.size(), width)));
  padded.resize(width, ' ');
  buffer_.replace(static_cast<std::size_t>(f.offset), width, padded);
}

}  // namespace mw
