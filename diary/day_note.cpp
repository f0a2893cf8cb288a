#include "diary/day_note.h"

#include "store/day_notes.h"
#include "store/day_notes_file.h"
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

// Whether the notes may be written: a whole file, or a damaged one whose
// damaged lines the user lets go (Y; the copy kept at once, the notes then
// written once, with the new note). `mended` tells the second.
bool writableNotes(Console& console, DataSet& dataSet, bool& mended) {
  const NotesRead& read = dataSet.notes().current();
  mended = false;
  if (!read.damaged()) return true;
  const std::string& name = dataSet.notes().fileName();
  SavedScreen under(console.screen());
  const bool drop =
      OfferDropDamagedLines(console, name, read.damage.problem, read.damage.lines, damagedNotesName(dataSet.name()));
  under.putBack(console.screen());
  if (!drop) return false;
  keepDamagedCopy(name, damagedNotesName(dataSet.name()));
  mended = true;
  return true;
}

}  // namespace

bool isNoteKey(const std::string& k) { return key::code(k) == 'N' || key::code(k) == 'n'; }

void DrawDayNote(Console& console, DataSet& dataSet, const std::string& date) {
  Screen& s = console.screen();
  const WholeScreen keep(s);
  drawRow(s, noteRowText(dataSet.name(), dataSet.notes().current(), date));
}

void EditDayNote(Console& console, DataSet& dataSet, const std::string& date) {
  Screen& s = console.screen();
  const WholeScreen keep(s);
  DayNotesFile& notes = dataSet.notes();
  bool mended = false;
  bool written = false;
  if (writableNotes(console, dataSet, mended)) {
    drawRow(s, Label);
    const auto it = notes.held().notes.find(date);
    std::string text = it == notes.held().notes.end() ? std::string() : it->second;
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
    // Another machine's notes came in while the field was open: nothing is
    // written, and the row shows the note as it is now.
    if ((note || mended) && notes.changedElsewhere()) {
      SavedScreen under(s);
      TellChangedElsewhere(console, notes.fileName());
      under.putBack(s);
    } else if (note) {
      notes.setNote(date, *note);
      written = true;
    } else if (mended) {
      notes.writeHeld();
      written = true;
    }
  }
  // Just written, the notes are those held: the file is not read back.
  drawRow(s, noteRowText(dataSet.name(), written ? notes.held() : notes.current(), date));
}

}  // namespace mw
