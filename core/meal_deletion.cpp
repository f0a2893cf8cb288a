/*
 * Deletes meal lines by gathering the records that stay into one string and handing it to the meal
 * file as its new content. DeleteLine picks its record by position, DeleteDate by the text of the
 * date field. Before rewriting, both compare the file with the listing the user chose from,
 * because a position or date read off an outdated page could remove something else. Each then
 * passes RewriteMealFile its own keep test and progress display.
 */
#include "core/meal_deletion.h"

#include "base/numbers.h"
#include "core/listing_changed.h"
#include "store/files.h"
#include "ui/line_input.h"
#include "ui/message_box.h"

namespace mw {

void RewriteMealFile(MealFile& owner, const std::function<bool(long, std::string_view)>& keep,
                     const std::function<void(long position, long count)>& progress) {
  MealFile& meals = owner.refresh();
  const long count = meals.count();
  std::string kept;
  kept.reserve(meals.content().size());
  // Positions start at 1, so a keep test that refuses position 0 refuses nothing. In an empty file
  // neither callback is called.
  for (long pos = 1; pos <= count; ++pos) {
    const std::string_view bytes = meals.bytes(pos);
    progress(pos, count);
    if (keep(pos, bytes)) kept += bytes;
  }
  meals.rewrite(std::move(kept), MealTempFile);
}

void DeleteLine(Console& console, DataSet& dataSet, const ListedRecord& line) {
  Screen& s = console.screen();
  MessageBox(console);
  const std::string name = line.bytes.empty() ? "" : MealRecord(line.bytes).get(MealRecord::ItemName).substr(0, 15);
  MealFile& file = dataSet.meals();
  // Position 0 stands for no listed record, so there is nothing to compare and both checks are
  // skipped.
  if (line.position != 0 && ListedFileChanged(console, file, line, 12, 20, "Nothing was deleted.")) return;
  if (line.position != 0 && !file.holds(line)) {
    ListingChanged(console, 12, 20, "Nothing was deleted.");
    return;
  }
  s.writeAt(12, 20, "Please hold on..........");
  s.writeAt(14, 20, "   Deleting " + name);
  console.flush();
  RewriteMealFile(
      file, [&](long pos, std::string_view) { return pos != line.position; },
      [&](long pos, long) {
        // The texts are padded to one length, 22 characters, so each fully covers the one before.
        // At other positions the screen stays as it is, and a file of fewer than 50 records shows
        // none of them.
        const char* text = pos == 50    ? "This may take a while."
                           : pos == 100 ? "A great while!        "
                           : pos == 200 ? "Just hold on!         "
                           : pos == 300 ? "Almost there !!!!     "
                                        : nullptr;
        if (!text) return;
        s.writeAt(16, 30, text);
        console.flush();
      });
}

void DeleteDate(Console& console, DataSet& dataSet, std::uint64_t listedGeneration) {
  Screen& s = console.screen();
  std::string entry;
  for (;;) {
    MessageBox(console);
    s.writeAt(12, 20, "Enter date to delete : ***\xB3        \xB3***");
    entry.clear();
    if (LineInput(console, 12, 47, 8, entry, InputLimit::EightCharacters) == InputEnd::Escaped) return;
    // The size is tested first so that entry[2] and entry[5] exist.
    if (entry.size() >= 6 && entry[2] == '/' && entry[5] == '/') break;
    MessageBox(console);
    s.writeAt(12, 20, "Please enter as ##/##/##");
    console.pause(2);
  }
  MessageBox(console);
  // The dates the user saw are those of the file as it was listed.
  if (ListedFileChanged(console, dataSet.meals(), ListedRecord{0, {}, listedGeneration}, 12, 20,
                        "Nothing was deleted."))
    return;
  s.writeAt(12, 20, "Please hold on..........");
  s.writeAt(14, 20, " Checking for all instances of *" + entry + "*");
  console.flush();
  // No percentage is negative, so the first figure is drawn whatever it is.
  double shown = -1;
  RewriteMealFile(
      dataSet.meals(),
      [&](long, std::string_view r) {
        return r.substr(MealRecord::MealDate.offset, MealRecord::MealDate.width) != entry;
      },
      [&](long pos, long count) {
        // The count is at least 1 here, as progress is called only for a record read. With 400
        // records, positions 3 to 5 give 0.75, 1 and 1.25, which all round to 1 and need one
        // write.
        const double percent = roundHalfEven(static_cast<double>(pos) * 100.0 / static_cast<double>(count));
        // The figure changes a hundred times at most; writing it again unchanged shows nothing new.
        if (percent == shown) return;
        shown = percent;
        s.writeAt(16, 20, formatNumber("  ###%", percent) + " complete ");
        console.flush();
      });
}

}  // namespace mw
