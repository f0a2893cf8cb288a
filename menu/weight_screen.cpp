/*
 * Lists the weights of a data set and enters, replaces or removes them, writing the log file at
 * each change. WeightScreen calls open(), which reads the log and settles any damage, and then
 * run(), the key loop. read_ holds the log as last read, dates_ its dates in list order, and list_
 * draws its lines from both, so a change goes to the log first, then to dates_, then into a new
 * list_. Each write first passes stillAsRead(), which reads the file again and drops the change
 * when the file has changed meanwhile.
 */
#include "menu/weight_screen.h"

#include <algorithm>
#include <memory>

#include "menu/food_screen_frame.h"
#include "store/diary_days.h"
#include "store/today_date.h"
#include "store/weight_log.h"
#include "terminal/keys.h"
#include "ui/ask_date.h"
#include "ui/changed_elsewhere.h"
#include "ui/choice.h"
#include "ui/damaged_lines_box.h"
#include "ui/edit_field.h"
#include "ui/list_frame.h"
#include "ui/list_widget.h"
#include "ui/message_box.h"

namespace mw {

namespace {

// Seventeen rows from row 7 end at row 23, just above MessageRow.
constexpr ListLayout WeightPage{.firstRow = 7, .rows = 17, .column = 2, .width = 40};
constexpr int MessageRow = 24;

// Indexed by the result of weekday(), so the order must stay with Monday at 0.
const char* const kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// A text that is no calendar date counts as day 0; relistAt then orders such entries by their
// text.
long dayOf(const std::string& date) {
  const auto when = calendarDate(date);
  return when ? dayNumber(*when) : 0;
}

std::string weekdayOf(const std::string& date) {
  const auto when = calendarDate(date);
  return when ? kWeekdays[weekday(dayNumber(*when))] : "";
}

// The console and the data set's name are held by reference and must outlive the list.
class WeightList {
 public:
  WeightList(Console& console, const std::string& dataSet)
      : console_(console),
        s_(console.screen()),
        dataSet_(dataSet) {}

  // False when a damaged log was left as it is (N).
  bool open() {
    read_ = readWeights(dataSet_);
    if (read_.damaged()) {
      if (!OfferDropDamagedLines(console_, weightFileName(dataSet_), read_.damage.problem, read_.damage.lines,
                                 damagedWeightName(dataSet_)))
        return false;
      // The copy is made before write() replaces the damaged file.
      keepDamagedCopy(weightFileName(dataSet_), damagedWeightName(dataSet_));
      // Copied out because the next line resets read_, which holds this log.
      const WeightLog mended = read_.log;
      read_ = {};
      write(mended);
    }
    // Comes last, so that the list shows whichever log read_ ends up with, even when write() found
    // the file changed and read it again.
    relist(1);
    return true;
  }

  void run() {
    for (;;) {
      draw();
      const std::string k = console_.waitKey();
      // Cleared after the wait, so a message stays on screen for one key, and before add() or
      // remove() can set the next.
      message_.clear();
      if (k == key::Esc) return;
      if (k == key::Ins)
        add();
      else if (k == key::Del && !dates_.empty())
        remove();
      else if (const auto page = pageKeyOf(k))
        list_->press(*page);
    }
  }

 private:
  // The list with `date` in it (put at its place, newest first, when it is
  // new: the log is not sorted again), the bar on it.
  void relistAt(const std::string& date) {
    const long day = dayOf(date);
    // The list runs from high day numbers to low, so the comparison is reversed, with the text
    // deciding between equal days. It must agree with the order of weightDatesNewestFirst. Days
    // 30, 20, 10 and a new 25 give index 1, which is entry 2.
    const auto at = std::lower_bound(dates_.begin(), dates_.end(), date, [day](const std::string& d, const std::string& t) {
      const long dd = dayOf(d);
      return dd != day ? dd > day : d < t;
    });
    // A date already listed had its weight replaced, so it keeps its one entry.
    const auto placed = at != dates_.end() && *at == date ? at : dates_.insert(at, date);
    showAt(placed - dates_.begin() + 1);
  }
  // The list anew from the log, the bar on entry `bar` (from 1).
  void relist(long bar) {
    dates_ = weightDatesNewestFirst(read_.log);
    showAt(bar);
  }
  void showAt(long bar) {
    // The list is made anew because it is given its number of entries here. Its entries count from
    // 1, dates_ from 0.
    list_ = std::make_unique<ListWidget>(s_, WeightPage, static_cast<long>(dates_.size()),
                                         [this](long n) { return lineText(dates_[static_cast<std::size_t>(n - 1)]); });
    // Opens the page so that the bar's entry falls on its last row: entry 20 of a 17-row page
    // opens at 4. The loop then walks the bar down to it.
    list_->openAt(std::max(1L, bar - WeightPage.rows + 1));
    // The count limits the bar: after the fifth of five entries is removed, bar 5 stops at entry
    // 4. A press that moves nothing also ends the loop.
    while (list_->cursor().current() < std::min(bar, list_->cursor().count()) && list_->press(PageKey::Down)) {
    }
  }

  std::string unitWord() const { return read_.log.unit ? weightUnitWord(*read_.log.unit) : ""; }

  std::string lineText(const std::string& date) const {
    std::string day = weekdayOf(date);
    // "Wednesday" has nine letters, so 11 leaves at least two blanks before the weight.
    day.resize(11, ' ');
    // Aligned on the decimal point.
    std::string w = weightText(read_.log.weights.at(date));
    // Two blanks stand in for the point and its decimal: "72" becomes "  72  " and "72.5" becomes
    // "  72.5", both six wide.
    if (w.find('.') == std::string::npos) w += "  ";
    w.insert(0, w.size() < 6 ? 6 - w.size() : 0, ' ');
    return date + "   " + day + w + " " + unitWord();
  }

  void draw() {
    DrawListFrame(s_, "*****  " + dataSet_ + "'s   W E I G H T  ***** ",
                  dates_.empty()
                      ? "No weights yet: Ins to enter one."
                      : std::to_string(dates_.size()) + (dates_.size() == 1 ? " weight, in " : " weights, in ") +
                            unitWord() + ", newest first");
    std::string heading = " Date       Day           Weight";
    heading.resize(80, ' ');
    s_.writeAt(6, 1, heading, 7, 4);
    list_->drawPage();
    std::string m = message_.empty() ? std::string() : " " + message_;
    m.resize(80, ' ');
    s_.writeAt(MessageRow, 1, m, 15, 1);
    DrawKeyLine(s_, "Ins enter a weight   Del remove   \x18\x19 PgUp PgDn Home End move   Esc back");
    s_.setColours(7, 1);
    if (!dates_.empty()) s_.moveCursor(list_->barRow(), 2);
  }

  // Writes the log when the file is still the one read; otherwise says so
  // and shows the file as it is now. True when written.
  bool write(const WeightLog& log) {
    if (!stillAsRead()) return false;
    writeWeights(dataSet_, log, read_);
    return true;
  }
  // The same for a change made to the log as read, in place (no copy of
  // it): `change` runs only when the file is still the one read.
  template <class Change>
  bool writeChanged(Change change) {
    // Checked before the change runs, so a refused change leaves the newly read log untouched.
    if (!stillAsRead()) return false;
    change(read_.log);
    writeWeights(dataSet_, read_);
    return true;
  }
  bool stillAsRead() {
    if (!read_.file.changed()) return true;
    TellChangedElsewhere(console_, weightFileName(dataSet_));
    read_ = readWeights(dataSet_);
    // dates_ and list_ still describe the old log here and have to be rebuilt before the next
    // draw.
    relist(1);
    return false;
  }

  // Only asks: the unit enters the log in add(), together with the first weight, so Esc at a later
  // question leaves no unit behind.
  std::optional<WeightUnit> askUnit() {
    MessageBox(console_);
    s_.writeAt(12, 24, "Is your weight in kg or in lb?");
    s_.writeAt(14, 24, "K for kg, L for lb; it is kept in");
    s_.writeAt(15, 24, (weightFileName(dataSet_) + " for every weight.").substr(0, 40));
    s_.writeAt(18, 53, " ESC to exit ");
    const std::string k = WaitForChoice(console_, {"K", "k", "L", "l", key::Esc});
    if (k == key::Esc) return std::nullopt;
    return k == "K" || k == "k" ? WeightUnit::Kg : WeightUnit::Lb;
  }

  std::optional<std::string> askWeightDate() {
    // Read once, so that Enter and the today key give the same date even when midnight passes.
    const std::string today = todayDateText();
    return AskDate(console_, {12, 29, "The weight of which date?"}, {16, 25, "Enter for today, or ESC to exit."},
                   {.enterDate = today, .todayDate = today});
  }

  // The weight of the date typed into its field; nothing on Esc.
  std::optional<WeightTenths> askWeight(const std::string& date, WeightUnit unit) {
    MessageBox(console_);
    s_.writeAt(12, 24, "Weight on " + date + ", in " + weightUnitWord(unit) + ":");
    s_.writeAt(18, 53, " ESC to exit ");
    const auto known = read_.log.weights.find(date);
    // A weight already kept for the date is put in the field, so it can be corrected rather than
    // typed again.
    std::string text = known == read_.log.weights.end() ? std::string() : weightText(known->second);
    const EditField field{.row = 14, .column = 36, .width = 8, .maxLength = 7};
    for (;;) {
      if (EditFieldText(console_, field, text, {key::Enter, key::Esc}) == key::Esc) return std::nullopt;
      if (const auto w = weightFrom(text)) return w;
      s_.writeAt(16, 19, "Weight: a number above 0 and at most 1500,", 7, 1);
      s_.writeAt(17, 19, "with up to one decimal (72 or 72.5).", 7, 1);
    }
  }

  // Esc at any question returns before the log is touched.
  void add() {
    std::optional<WeightUnit> unit = read_.log.unit;
    if (!unit) unit = askUnit();
    if (!unit) return;
    const std::optional<std::string> date = askWeightDate();
    if (!date) return;
    const std::optional<WeightTenths> weight = askWeight(*date, *unit);
    if (!weight) return;
    if (!writeChanged([&](WeightLog& log) {
          log.unit = unit;
          log.weights[*date] = *weight;
        }))
      return;
    relistAt(*date);
    message_ = "The weight of " + *date + " is kept: " + weightText(*weight) + " " + unitWord() + ".";
  }

  void remove() {
    // A copy, because the message below still needs the date after its entry is erased. run()
    // calls this only when dates_ has entries.
    const std::string date = dates_[static_cast<std::size_t>(list_->cursor().current() - 1)];
    MessageBox(console_);
    s_.writeAt(12, 22, "Remove the weight of " + date + ",");
    s_.writeAt(13, 22, weightText(read_.log.weights.at(date)) + " " + unitWord() + "?");
    s_.writeAt(15, 38, "(Y/N)");
    if (!YesNo(console_)) return;
    const long bar = list_->cursor().current();
    if (!writeChanged([&](WeightLog& log) { log.weights.erase(date); })) return;
    dates_.erase(dates_.begin() + (bar - 1));
    // The same bar number now falls on the next older entry, or on the new last one.
    showAt(bar);
    message_ = "The weight of " + date + " is removed.";
  }

  Console& console_;
  Screen& s_;
  const std::string& dataSet_;
  WeightRead read_;
  // Holds the dates of read_.log.weights; lineText looks each one up with at(), which throws if
  // the two disagree.
  std::vector<std::string> dates_;
  // Null until showAt() first runs, so open() must succeed before run() draws.
  std::unique_ptr<ListWidget> list_;
  std::string message_;
};

}  // namespace

void WeightScreen(Console& console, DataSet& dataSet) {
  WeightList list(console, dataSet.name());
  // A damaged log the user chose to leave as it is ends the screen without a list.
  if (list.open()) list.run();
}

}  // namespace mw
