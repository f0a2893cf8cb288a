/*
 * Converts the notes of a data set between their UTF-8 file, one date a line, and screen text held
 * by date. parseNotes stores the good lines and records the bad ones in `damage` instead of
 * raising, so noteRowText can show the problem in the row meant for the note. notesText builds the
 * whole file anew from the notes, under the fixed heading.
 */
#include "store/day_notes.h"

#include <algorithm>
#include <vector>

#include "store/diary_days.h"
#include "store/file_change.h"
#include "store/files.h"
#include "store/glyph_text.h"

namespace mw {

namespace {

std::string_view trimmed(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

}  // namespace

// Blanks at both ends are cut before the length is measured, so they do not count toward the
// limit. Blanks alone give an empty note, not a refusal.
std::optional<std::string> noteFrom(std::string_view typed) {
  const std::string_view t = trimmed(typed);
  if (t.size() > MaxNoteLength) return std::nullopt;
  for (char c : t)
    if (static_cast<unsigned char>(c) < 32 || c == 127) return std::nullopt;
  return std::string(t);
}

NotesRead parseNotes(std::string_view text) {
  NotesRead r;
  forEachEntryLine(text, [&](long number, std::string_view line) {
    const SplitLine w = splitFirstWord(line);
    const std::string date(w.first);
    if (!calendarDate(date)) return r.damage.add(number, "\"" + date.substr(0, 12) + "\" is no date as MM/DD/YY.");
    // The first note of a date stays; a second line for it is reported as damage and not stored.
    if (r.notes.count(date)) return r.damage.add(number, date + " has a note already.");
    if (w.rest.empty()) return r.damage.add(number, date + " has no note after it.");
    // Converted first, so that noteFrom measures the screen text and not its UTF-8 bytes, which
    // can be more.
    const std::optional<std::string> shown = screenTextFromUtf8(w.rest);
    if (!shown) return r.damage.add(number, "the note holds a character the screen cannot show.");
    const std::optional<std::string> note = noteFrom(*shown);
    if (!note) return r.damage.add(number, "the note is longer than 72 characters.");
    r.notes[date] = *note;
  });
  return r;
}

const std::string& notesHeading() {
  static const std::string heading =
      "; Notes of the diary, one date a line: the date as MM/DD/YY, blanks, and\r\n"
      "; the note (up to 72 characters).\r\n";
  return heading;
}

std::string notesText(const DayNotes& notes) {
  std::vector<std::pair<long, const DayNotes::value_type*>> order;
  for (const auto& entry : notes) {
    const auto when = calendarDate(entry.first);
    order.emplace_back(when ? dayNumber(*when) : 0, &entry);
  }
  // Sorted by day number because the dates compared as text would put 01/05/27 before 12/31/26.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string out = notesHeading();
  for (const auto& [day, entry] : order) out += entry->first + "  " + utf8FromScreenText(entry->second) + "\r\n";
  return out;
}

NotesRead readNotes(const std::string& dataSet) {
  FileAsRead file(notesFileName(dataSet));
  NotesRead read = parseNotes(readAsSeen(file));
  read.file = file;
  return read;
}

void writeNotes(const std::string& dataSet, const DayNotes& notes) {
  changeFile(notesFileName(dataSet), notesText(notes));
}

std::string noteRowText(const std::string& dataSet, const NotesRead& read, const std::string& date) {
  // Damage anywhere in the file takes the row, even when the note of `date` itself was read well.
  if (read.damaged()) return " " + notesFileName(dataSet) + " is damaged, " + read.damage.problem;
  const auto it = read.notes.find(date);
  return it == read.notes.end() ? std::string() : " Note: " + it->second;
}

}  // namespace mw
