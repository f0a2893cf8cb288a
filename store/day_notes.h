#pragma once
// The notes of a data set: one note a date ("ate out", "headache after
// lunch"), kept in <name>.nts beside its other files, a text a person can
// read and correct: one date a line, the date as MM/DD/YY, blanks, the note
// (UTF-8 in the file, code page 437 on the screens).
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "store/file_as_read.h"
#include "store/line_file.h"

namespace mw {

inline const std::string NotesExtension = ".nts";
inline std::string notesFileName(const std::string& dataSet) { return dataSet + NotesExtension; }
// A damaged notes file is kept as <name>.nts.bad before its damaged lines go.
inline std::string damagedNotesName(const std::string& dataSet) { return notesFileName(dataSet) + ".bad"; }

// A note fits on a screen row after its label " Note: ".
inline constexpr std::size_t MaxNoteLength = 72;

// By date text, as the meal file holds it; the note as the screen shows it.
using DayNotes = std::map<std::string, std::string>;

struct NotesRead {
  DayNotes notes;  // the lines that read (all of them when the file is whole)
  LineDamage damage;
  FileAsRead file;  // the file as it was read (readNotes)
  bool damaged() const { return damage.any(); }
};
NotesRead parseNotes(std::string_view text);
// The file's whole text, the dates in calendar order.
std::string notesText(const DayNotes& notes);
// The comment lines the file starts with.
const std::string& notesHeading();

// A missing file has no notes.
NotesRead readNotes(const std::string& dataSet);
// Replaces the file whole (a complete, flushed new file renamed over it).
void writeNotes(const std::string& dataSet, const DayNotes& notes);
// A program holds the notes in its DataSet (DayNotesFile).
// A typed note as it is kept: blanks at both ends dropped. Nothing when it is
// longer than MaxNoteLength or holds a control character.
std::optional<std::string> noteFrom(std::string_view typed);

// The row a screen shows under a date: " Note: " and the note, the damage
// of the file, or "" when the date has no note.
std::string noteRowText(const std::string& dataSet, const NotesRead& read, const std::string& date);

}  // namespace mw
