#include "core/meal_deletion.h"

#include "base/numbers.h"
#include "store/files.h"
#include "ui/line_input.h"
#include "ui/message_box.h"

namespace mw {

void RewriteMealFile(const std::string& mealFileName, const std::function<bool(const MealRecord&)>& keep,
                     const std::function<void(long position, long count)>& progress) {
  if (fileExists(MealTempFile)) deleteFile(MealTempFile);
  // Opening creates a missing meal file empty, as every reader of it does.
  const long count = RecordFile(mealFileName, MealRecord::Length).count();
  const std::string all = readWholeFile(mealFileName);
  std::string kept;
  kept.reserve(all.size());
  const std::size_t length = MealRecord::Length;
  for (long pos = 1; pos <= count; ++pos) {
    std::string bytes = all.substr(static_cast<std::size_t>(pos - 1) * length, length);
    progress(pos, count);
    if (keep(MealRecord(bytes))) kept += bytes;
  }
  writeFileAtomic(MealTempFile, kept);
  replaceFile(MealTempFile, mealFileName);
}

void DeleteLine(Console& console, const std::string& dataSet, const std::string& name, const std::string& date) {
  Screen& s = console.screen();
  MessageBox(console);
  s.writeAt(12, 20, "Please hold on..........");
  s.writeAt(14, 20, "   Deleting " + name);
  console.flush();
  RewriteMealFile(
      mealFile(dataSet),
      [&](const MealRecord& r) {
        return !(r.get(MealRecord::MealDate) == date && r.get(MealRecord::ItemName).substr(0, 15) == name);
      },
      [&](long pos, long) {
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

void DeleteDate(Console& console, const std::string& dataSet) {
  Screen& s = console.screen();
  std::string entry;
  for (;;) {
    MessageBox(console);
    s.writeAt(12, 20, "Enter date to delete : ***\xB3        \xB3***");
    entry.clear();
    if (LineInput(console, 12, 47, 8, entry, InputLimit::EightCharacters) == InputEnd::Escaped) return;
    if (entry.size() >= 6 && entry[2] == '/' && entry[5] == '/') break;
    MessageBox(console);
    s.writeAt(12, 20, "Please enter as ##/##/##");
    console.pause(2);
  }
  MessageBox(console);
  s.writeAt(12, 20, "Please hold on..........");
  s.writeAt(14, 20, " Checking for all instances of *" + entry + "*");
  console.flush();
  double shown = -1;
  RewriteMealFile(
      mealFile(dataSet), [&](const MealRecord& r) { return r.get(MealRecord::MealDate) != entry; },
      [&](long pos, long count) {
        const double percent = roundHalfEven(static_cast<double>(pos) * 100.0 / static_cast<double>(count));
        // The figure changes a hundred times at most; writing it again unchanged shows nothing new.
        if (percent == shown) return;
        shown = percent;
        s.writeAt(16, 20, formatNumber("  ###%", percent) + " complete ");
        console.flush();
      });
}

}  // namespace mw
