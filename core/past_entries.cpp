/*
 * Lists the stored lines of one date on the meal-day screen, stopping at each full page, and adds
 * up the day totals on the way. CheckPastEntries looks for a first match, then has a PastEntries
 * object run list() again for as long as PgUp asks for it. Totals reach total.tmp and the caller
 * only when a pass gets to the last line; leaving at a page prompt skips both for that pass.
 */
#include "core/past_entries.h"

#include <optional>

#include "base/numbers.h"
#include "diary/day_note.h"
#include "diary/meal_day.h"
#include "store/handoff.h"
#include "store/meal_file.h"
#include "store/records.h"
#include "terminal/keys.h"
#include "ui/message_box.h"

namespace mw {

namespace {

const std::string PgDnHint = " PGDN  for more ";
const std::string PgUpHint = " PAGE UP to review ";

std::string shade(int count) { return std::string(static_cast<std::size_t>(count), static_cast<char>(176)); }

ShownValues shownValues(const MealRecord& r) {
  ShownValues v{};
  for (int i = 0; i < DayTotalCount; ++i)
    v[static_cast<std::size_t>(i)] = toInt16(r.number(MealNutrientFields[static_cast<std::size_t>(i)]));
  return v;
}

// How one listing ended.
enum class Listing { Done, Left, Again };

// One object serves all passes over a date: list() resets the row and the running totals, while
// written_ survives from pass to pass. It holds references to the caller's date and row, which
// must outlive it.
class PastEntries {
 public:
  PastEntries(Console& console, DataSet& dataSet, const std::string& date, MealFile& file, int& listRow)
      : console_(console),
        s_(console.screen()),
        dataSet_(dataSet),
        date_(date),
        file_(file),
        listRow_(listRow) {}

  // Steps through the date's lines from the first record of the file.
  Listing list(PastEntriesEnd& answer) {
    MealDayHeader(console_, dataSet_, date_);
    listRow_ = 6;
    totals_ = {};
    file_.refresh();
    // Each search resumes just after the last match; 0 means there are no more.
    for (long i = file_.findDate(date_); i != 0; i = file_.findDate(date_, i + 1)) {
      const MealRecord r = file_.record(i);
      ++listRow_;
      // Lines fill rows 7 to 21, so the prompt comes only when a 16th line is waiting; a date with
      // exactly 15 lines stays unpaged. Done from the prompt means carry on, and this line then
      // goes to the first row of the new page.
      if (listRow_ == 22) {
        if (Listing l = pagePrompt(answer); l != Listing::Done) return l;
      }
      const ShownValues v = shownValues(r);
      addShownValues(totals_, v);
      s_.setColours(7, 1);
      WriteMealLine(console_, listRow_, r.get(MealRecord::ItemName), v);
    }
    s_.setColours(7, 1);
    WriteDayTotals(console_, totals_);
    writeTotalTmp(totals_);
    written_ = totals_;
    // On a single page the answer stays Listed and the caller reads the next key; a paged listing
    // waits here instead.
    if (!paged_) return Listing::Done;
    s_.writeAt(4, 41, PgUpHint, 7, 5);
    for (;;) {
      s_.writeAt(2, 2, " INS to add ", 7, 4);
      // Keys are told apart by the code of their last character, so I, Q and R
      // act as PgUp, PgDn and Ins.
      const std::string k = console_.waitKey();
      const int x = key::code(k);
      if (x == keycode::Esc) return leave(answer);
      if (x == keycode::PgUp) return again();
      if (isNoteKey(k)) EditDayNote(console_, dataSet_, date_);
      if (x == keycode::Ins) {
        // The 60 cells cover columns 20 to 79 and so wipe both the PgDn and the PgUp hint.
        s_.writeAt(4, 20, shade(60), 7, 1);
        answer = PastEntriesEnd::AddPaged;
        return Listing::Left;
      }
    }
  }

 private:
  // A page holds 15 lines: the totals so far, then PgDn for the next page.
  Listing pagePrompt(PastEntriesEnd& answer) {
    s_.setColours(7, 1);
    WriteDayTotals(console_, totals_);
    s_.writeAt(4, 20, PgDnHint, 7, 5);
    // PgUp is offered only from the second prompt on, as the first page has nothing before it.
    if (paged_) {
      s_.writeAt(4, 41, PgUpHint, 7, 5);
      const int x = key::code(console_.waitKey());
      if (x == keycode::Esc) return leave(answer);
      if (x == keycode::PgUp) return again();
      if (x == keycode::PgDn) {
        s_.writeAt(4, 20, shade(20), 7, 1);
        nextPage();
        return Listing::Done;
      }
    }
    for (;;) {
      // Blots out the 12 characters of the Ins hint, since Ins is not taken in the middle of a
      // listing.
      s_.writeAt(2, 2, shade(12), 7, 1);
      const int x = key::code(console_.waitKey());
      if (x == keycode::Esc) return leave(answer);
      if (x == keycode::PgDn) {
        nextPage();
        paged_ = true;
        return Listing::Done;
      }
    }
  }

  static Listing leave(PastEntriesEnd& answer) {
    answer = PastEntriesEnd::Done;
    return Listing::Left;
  }

  // PgUp: the listing starts again from the first record.
  Listing again() {
    // Cleared so that the new pass treats its first prompt as a first page again.
    paged_ = false;
    return Listing::Again;
  }

  // The running totals are left alone, so each page shows the day's sum up to that point rather
  // than its own.
  void nextPage() {
    MealDayHeader(console_, dataSet_, date_);
    listRow_ = FirstLineRow;
  }

  Console& console_;
  Screen& s_;
  DataSet& dataSet_;
  const std::string& date_;
  MealFile& file_;
  int& listRow_;
  ShownValues totals_{};
  bool paged_ = false;
  // Empty until a pass reaches the end; if a later pass is left early, the totals of the completed
  // one remain.
  std::optional<ShownValues> written_;

 public:
  // The day totals last written to total.tmp, if a listing reached its end.
  const std::optional<ShownValues>& totals() const { return written_; }
};

}  // namespace

PastEntriesEnd CheckPastEntries(Console& console, DataSet& dataSet, const std::string& date, int& listRow,
                                ShownValues& totals) {
  MessageBox(console);
  console.screen().writeAt(12, 20, "Checking past files.............");
  console.flush();
  MealFile& file = dataSet.meals().refresh();
  // With no stored line, listRow, totals and total.tmp all stay as the caller left them.
  if (file.findDate(date) == 0) {
    MealDayHeader(console, dataSet, date);
    return PastEntriesEnd::Listed;
  }
  PastEntries entries(console, dataSet, date, file, listRow);
  PastEntriesEnd answer = PastEntriesEnd::Listed;
  while (entries.list(answer) == Listing::Again) {
  }
  if (const auto reached = entries.totals()) totals = *reached;
  return answer;
}

}  // namespace mw
