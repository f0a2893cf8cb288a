#include "diary/day_note.h"

#include "store/day_notes.h"
#include "terminal/keys.h"
#include "ui/changed_elsewhere.h"
#include "ui/damaged_lines_box.h"
#include "ui/edit_field.h"
#include "ui/saved_screen.h"

namespace mw {

namespace {

const std::string Label = " Note: ";

// Row 24 lies outside a print window of the list; the window, the colours
// and the cursor stay as they were.
class WholeScreen {
 public:
  explicit WholeScreen(Screen& s)
      : s_(s),
        top_(s.windowTop()),
        bottom_(s.windowBottom()),
        fg_(s.fg()),
        bg_(s.bg()),
        row_(s.row()),
        col_(s.col()) {
    s.resetPrintWindow();
  }
  ~WholeScreen() {
    s_.setPrintWindow(top_, bottom_);
    s_.setColours(fg_, bg_);
    s_.moveCursor(row_, col_);
  }
  WholeScreen(const WholeScreen&) = delete;
  WholeScreen& operator=(const WholeScreen&) = delete;

 private:
  Screen& s_;
  int top_, bottom_, fg_, bg_, row_, col_;
};

void drawRow(Screen& s, const std::string& text) {
  std::string row = text.substr(0, Screen::Cols);
  row.resize(Screen::Cols, ' ');
  s.writeAt(DayNoteRow, 1, row, 14, 1);
}

// The notes file as it may be written: whole, or with its damaged lines to
// be dropped on the user's Y (the copy kept at once; the notes are then
// written once, with the new note).
struct WritableNotes {
  DayNotes notes;
  FileAsRead file;
  bool mended = false;  // written even when the note is left as it was
};

std::optional<WritableNotes> writableNotes(Console& console, const std::string& dataSet) {
  NotesRead read = currentNotes(dataSet);
  if (!read.damaged()) return WritableNotes{std::move(read.notes), read.file, false};
  SavedScreen under(console.screen());
  const bool drop = OfferDropDamagedLines(console, notesFileName(dataSet), read.damage.problem, read.damage.lines,
                                          damagedNotesName(dataSet));
  under.putBack(console.screen());
  if (!drop) return std::nullopt;
  keepDamagedCopy(notesFileName(dataSet), damagedNotesName(dataSet));
  return WritableNotes{std::move(read.notes), read.file, true};
}

}  // namespace

bool isNoteKey(const std::string& k) { return key::code(k) == 'N' || key::code(k) == 'n'; }

void DrawDayNote(Console& console, const std::string& dataSet, const std::string& date) {
  Screen& s = console.screen();
  const WholeScreen keep(s);
  drawRow(s, noteRowText(dataSet, currentNotes(dataSet), date));
}

void EditDayNote(Console& console, const std::string& dataSet, const std::string& date) {
  Screen& s = console.screen();
  const WholeScreen keep(s);
  if (std::optional<WritableNotes> w = writableNotes(console, dataSet)) {
    drawRow(s, Label);
    const auto it = w->notes.find(date);
    std::string text = it == w->notes.end() ? std::string() : it->second;
    // One cell more than the longest note, for the cursor after it.
    const EditField field{.row = DayNoteRow,
                          .column = 1 + static_cast<int>(Label.size()),
                          .width = static_cast<int>(MaxNoteLength) + 1,
                          .maxLength = MaxNoteLength,
                          .freeText = true};
    // F1 blanks the field; ';' is a character of a note.
    const std::string end = EditFieldText(console, field, text, {key::Enter, key::Esc});
    // The field takes only printable characters, up to the longest note.
    const std::optional<std::string> note = end == key::Enter ? noteFrom(text) : std::nullopt;
    if (note) {
      if (note->empty())
        w->notes.erase(date);
      else
        w->notes[date] = *note;
    }
    // Another machine's notes came in while the field was open: nothing is
    // written, and the row shows the note as it is now.
    if ((note || w->mended) && w->file.changed()) {
      SavedScreen under(s);
      TellChangedElsewhere(console, notesFileName(dataSet));
      under.putBack(s);
    } else if (note || w->mended) {
      writeCurrentNotes(dataSet, w->notes);
    }
  }
  drawRow(s, noteRowText(dataSet, currentNotes(dataSet), date));
}

}  // namespace mw
