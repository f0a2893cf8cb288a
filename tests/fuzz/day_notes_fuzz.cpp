// The notes reader on any bytes: it names a damaged line or gives the notes,
// never another failure; what it read, written again, reads the same and
// whole (so dropping the damaged lines of any file leaves a whole one).
#include <cstdint>

#include "fuzz_support.h"
#include "store/day_notes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = mwfuzz::textOf(data, size);
  const mw::NotesRead read = mw::parseNotes(text);
  if (read.damaged() != !read.damage.problem.empty()) __builtin_trap();
  const mw::NotesRead again = mw::parseNotes(mw::notesText(read.notes));
  if (again.damaged() || again.notes != read.notes) __builtin_trap();
  for (const auto& [date, note] : read.notes)
    if (note.empty() || note.size() > mw::MaxNoteLength) __builtin_trap();
  return 0;
}
