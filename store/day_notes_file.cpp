#include "store/day_notes_file.h"

#include <algorithm>

#include "store/diary_days.h"
#include "store/files.h"
#include "store/glyph_text.h"

namespace mw {

namespace {

long dayOf(const std::string& date) {
  const auto when = calendarDate(date);
  return when ? dayNumber(*when) : 0;
}

std::string noteLine(const std::string& date, const std::string& note) {
  return date + "  " + utf8FromScreenText(note) + "\r\n";
}

}  // namespace

DayNotesFile::DayNotesFile(std::string dataSet) : dataSet_(std::move(dataSet)), file_(notesFileName(dataSet_)) {}

void DayNotesFile::load() {
  read_ = readNotes(dataSet_);
  loaded_ = true;
  std::vector<std::pair<long, const DayNotes::value_type*>> order;
  order.reserve(read_.notes.size());
  for (const auto& entry : read_.notes) order.emplace_back(dayOf(entry.first), &entry);
  // By day, dates of one day (none in a file that read) in text order, as notesText.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  text_ = notesHeading();
  lines_.clear();
  lines_.reserve(order.size());
  for (const auto& [day, entry] : order) {
    const std::string line = noteLine(entry->first, entry->second);
    lines_.push_back(Line{day, entry->first, text_.size(), line.size()});
    text_ += line;
  }
}

const NotesRead& DayNotesFile::current() {
  if (!loaded_ || read_.file.changed()) load();
  return read_;
}

void DayNotesFile::placeLine(const std::string& date, const std::string& note) {
  const long day = dayOf(date);
  auto at = std::lower_bound(lines_.begin(), lines_.end(), std::make_pair(day, &date), [](const Line& l, const auto& k) {
    return l.day != k.first ? l.day < k.first : l.date < *k.second;
  });
  const bool there = at != lines_.end() && at->day == day && at->date == date;
  const std::string line = note.empty() ? std::string() : noteLine(date, note);
  const std::size_t offset = at == lines_.end() ? text_.size() : at->offset;
  const std::size_t old = there ? at->length : 0;
  text_.replace(offset, old, line);
  if (there && line.empty()) {
    at = lines_.erase(at);
  } else if (there) {
    at->length = line.size();
    ++at;
  } else if (!line.empty()) {
    at = lines_.insert(at, Line{day, date, offset, line.size()}) + 1;
  }
  // The lines after it moved by the difference.
  for (; at != lines_.end(); ++at) at->offset = at->offset + line.size() - old;
}

void DayNotesFile::setNote(const std::string& date, const std::string& note) {
  // The change is made to the notes as held: a file no longer those is
  // not overwritten.
  if (!loaded_) load();
  read_.file.check();
  placeLine(date, note);
  if (note.empty())
    read_.notes.erase(date);
  else
    read_.notes[date] = note;
  write();
}

void DayNotesFile::writeHeld() {
  if (!loaded_) load();
  read_.file.check();
  write();
}

void DayNotesFile::write() {
  try {
    writeAsSeen(read_.file, text_);
  } catch (...) {
    // What the file holds now is not known: read at the next look.
    loaded_ = false;
    throw;
  }
  read_.damage = {};
}

}  // namespace mw
