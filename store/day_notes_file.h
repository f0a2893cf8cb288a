#pragma once
// The notes of a data set as its program holds them (the DataSet keeps
// them): read once, read again only when the file is no longer the one
// last read or written, and written whole after a change of one date's
// note from lines formatted once, so a note typed costs no more than the
// writing of the file.
#include <string>
#include <vector>

#include "store/day_notes.h"

namespace mw {

class DayNotesFile {
 public:
  explicit DayNotesFile(std::string dataSet);
  DayNotesFile(const DayNotesFile&) = delete;
  DayNotesFile& operator=(const DayNotesFile&) = delete;

  const std::string& fileName() const { return file_; }

  // The notes as the file holds them now.
  const NotesRead& current();
  // The notes as last read or written, the file not looked at (a screen
  // that has just written them shows them so).
  const NotesRead& held() const { return read_; }
  // Whether the file is no longer the one last read or written.
  bool changedElsewhere() const { return read_.file.changed(); }

  // The note of `date` set (an empty one removes it) and the file replaced
  // whole (a complete, flushed new file renamed over it), the damaged lines
  // of a damaged file dropped. A file that changed since it was read is
  // error 75 and nothing is written.
  void setNote(const std::string& date, const std::string& note);
  // The same with the notes as held (a damaged file's lines dropped).
  void writeHeld();

 private:
  void load();
  void write();

  std::string dataSet_, file_;
  NotesRead read_;
  bool loaded_ = false;
  // The file's text as notesText writes the notes held, and where each
  // note's line lies in it, by calendar day and date: a change replaces,
  // puts in or takes out one line, and the text is written as it is.
  struct Line {
    long day;
    std::string date;
    std::size_t offset, length;
  };
  void placeLine(const std::string& date, const std::string& note);
  std::string text_;
  std::vector<Line> lines_;
};

}  // namespace mw
