#pragma once
// The small files of a data set that a person may read and correct in an
// editor, one entry a line: blank lines and lines starting with ";" or "#"
// are comments, a byte-order mark and CR LF or LF line ends are taken. A
// damaged line is named by its number; a file whose damaged lines are
// dropped keeps a copy of itself first.
#include <functional>
#include <string>
#include <string_view>

#include "store/file_as_read.h"

namespace mw {

// Calls `entry` with the number (from 1) and the text (no line end) of every
// line that is no comment.
void forEachEntryLine(std::string_view text, const std::function<void(long number, std::string_view line)>& entry);

// The line's first word and what follows the blanks after it ("" when
// nothing does); trailing blanks dropped.
struct SplitLine {
  std::string_view first, rest;
};
SplitLine splitFirstWord(std::string_view line);

// What a reader says of a damaged file: the first damaged line and how many
// there are.
struct LineDamage {
  std::string problem;  // "line 3: ..."; "" when the file reads whole
  long lines = 0;
  void add(long number, const std::string& why);
  bool any() const { return lines > 0; }
};

// The whole text of a line file, "" when it is missing; `file` then holds
// the file as read.
std::string readAsSeen(FileAsRead& file);
// Replaces the file whole with `text` (a complete, flushed new file renamed
// over it); `file` then holds it as written.
void writeAsSeen(FileAsRead& file, const std::string& text);

// Copies `file` to `keptName`, or to keptName2, keptName3, ... when that is
// taken, before a damaged file is rewritten; returns the name used.
std::string keepDamagedCopy(const std::string& file, const std::string& keptName);

}  // namespace mw
