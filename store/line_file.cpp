/*
 * Walks a text line by line for a callback and splits a line into its first word and the rest. The
 * views handed out point into the caller's text, which must outlive them. Whole-file reads and
 * writes also tell the FileAsRead what was seen, so both go through the helpers here.
 */
#include "store/line_file.h"

#include "store/files.h"

namespace mw {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view t) {
  while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
  while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
  return t;
}

}  // namespace

void forEachEntryLine(std::string_view text, const std::function<void(long, std::string_view)>& entry) {
  // An editor may have put a byte-order mark in front.
  std::size_t pos = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  long number = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // Without a final line end this steps past the size, which ends the loop.
    pos = end + 1;
    // Comments and blank lines count too, so the number matches the one an editor shows.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view t = trimmed(line);
    // Only the test uses the trimmed text: an indented "#" is a comment, but an entry keeps its
    // blanks.
    if (t.empty() || t.front() == ';' || t.front() == '#') continue;
    entry(number, line);
  }
}

SplitLine splitFirstWord(std::string_view line) {
  const std::string_view t = trimmed(line);
  std::size_t end = 0;
  while (end < t.size() && !isBlank(t[end])) ++end;
  // "weight  150 " gives "weight" and "150".
  return {t.substr(0, end), trimmed(t.substr(end))};
}

void LineDamage::add(long number, const std::string& why) {
  // Later damage only raises the count; the first line's text stays.
  if (lines++ == 0) problem = "line " + std::to_string(number) + ": " + why;
}

std::string readAsSeen(FileAsRead& file) {
  if (!fileExists(file.fileName())) {
    file.seenMissing();
    return {};
  }
  std::string text = readWholeFile(file.fileName());
  file.seen(text);
  return text;
}

void writeAsSeen(FileAsRead& file, const std::string& text) {
  writeFileAtomic(file.fileName(), text);
  // Noted after the write, so a write that raises leaves the earlier state in `file`.
  file.seen(text);
}

std::string keepDamagedCopy(const std::string& file, const std::string& keptName) {
  std::string kept = keptName;
  for (int n = 2; fileExists(kept); ++n) kept = keptName + std::to_string(n);
  // Whole and flushed before the damaged file is touched.
  writeFileAtomic(kept, readWholeFile(file));
  return kept;
}

}  // namespace mw
