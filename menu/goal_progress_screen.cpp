/*
 * Shows one date's totals beside the daily goals and lets the user walk through the dates of the
 * diary. The diary and goals are read once on entry and stay fixed until Esc, while the day's note
 * is fetched anew at each drawing. The key loop only changes the date text; each pass then redraws
 * the whole screen from it. A date without meal lines is allowed, so lookups must cope with one
 * that is not in the diary.
 */
#include "menu/goal_progress_screen.h"

#include "base/numbers.h"
#include "menu/food_screen_frame.h"
#include "menu/goal_bar.h"
#include "menu/goals_form_screen.h"
#include "platform/standard_streams.h"
#include "store/day_notes.h"
#include "store/food_form.h"
#include "store/today_date.h"
#include "terminal/keys.h"
#include "ui/ask_date.h"
#include "ui/list_frame.h"

namespace mw {

namespace {

constexpr int HeadingRow = 6, LegendRow = 22, NoteRow = 23, DayNoteRow = 24;

// Indexed by what weekday() returns, so the order must stay as it is.
const char* const kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

int barColour(GoalState state) {
  switch (state) {
    case GoalState::Passed: return 12;
    case GoalState::Reached: return 10;
    case GoalState::Plain: break;
  }
  return 15;
}

// Text that is no calendar date gives day 0, which still yields a weekday.
long dayOf(const std::string& date) {
  const auto when = calendarDate(date);
  return when ? dayNumber(*when) : 0;
}

// The shape that stands for a state's colour where there is no colour.
std::string stateMark(GoalState state) {
  switch (state) {
    case GoalState::Passed: return "!";
    case GoalState::Reached: return "\xFB";
    case GoalState::Plain: break;
  }
  return " ";
}

// Without a goal there is nothing to measure against, so the line ends after the amount eaten.
// Otherwise the sign of goal minus eaten picks the word: goal 50 and eaten 62 give -12, shown as
// "12 over".
void drawLine(Screen& s, int row, int n, const std::optional<double>& goal, std::int32_t eaten, bool colour) {
  s.writeAt(row, 2, FoodForm::label(FoodForm::FirstValue + n), 7, 1);
  s.writeAt(row, ProgressEatenColumn, formatNumber("##,###", eaten), 7, 1);
  if (!goal) {
    s.writeAt(row, 20, "no goal", 7, 1);
    return;
  }
  const GoalBar bar = goalBar(goalKind(n), *goal, eaten);
  s.writeAt(row, 20, goalKindText(n), 7, 1);
  s.writeAt(row, ProgressGoalColumn, formatNumber("##,###", *goal), 7, 1);
  const double left = *goal - eaten;
  s.writeAt(row, ProgressLeftColumn, formatNumber("##,###", left < 0 ? -left : left) + (left < 0 ? " over" : " left"),
            bar.state == GoalState::Plain ? 7 : barColour(bar.state), 1);
  // The mark's column lies directly before the bar, so it must stay one character wide.
  if (!colour) s.writeAt(row, ProgressMarkColumn, stateMark(bar.state), 15, 1);
  s.writeAt(row, ProgressBarColumn, barText(bar), barColour(bar.state), 1);
}

// The date asked for as meal entry asks; nothing on Esc.
std::optional<std::string> askProgressDate(Console& console, const std::string& latest) {
  return AskDate(console, {12, 31, "Enter date as MM/DD/YY"}, {16, 25, "Enter for " + latest + ", or ESC to exit."},
                 {.enterDate = latest, .todayDate = todayDateText()});
}

}  // namespace

void DrawGoalProgress(Screen& s, DataSet& dataSet, const GoalData& data, const std::string& date, bool colour) {
  DrawListFrame(s, "*****  " + dataSet.name() + "'s   D A Y   A N D   G O A L S  ***** ", "");
  const long day = dayOf(date);
  const auto found = data.diary.find(date);
  const long lines = found ? data.diary.days[*found].lines : 0;
  s.writeAt(4, 2,
            std::string(kWeekdays[weekday(day)]) + " " + date + ": " +
                (lines == 0 ? "no meal lines" : std::to_string(lines) + (lines == 1 ? " meal line" : " meal lines")),
            14, 1);
  // The strip is painted before its labels, as painting it later would blank them.
  std::string heading(78, ' ');
  s.writeAt(HeadingRow, 2, heading, 7, 4);
  s.writeAt(HeadingRow, 2, "Nutrient");
  s.writeAt(HeadingRow, 20, "Goal");
  s.writeAt(HeadingRow, ProgressEatenColumn + 1, "Eaten");
  s.writeAt(HeadingRow, ProgressLeftColumn, "Left/over");
  s.writeAt(HeadingRow, ProgressBarColumn, "0");
  // At 5% a cell the bar has 20 cells: "50%" starts at column 65, and "100%" at 73, ending on the
  // bar's last cell at 76.
  s.writeAt(HeadingRow, ProgressBarColumn + GoalCells / 2 - 2, "50%");
  s.writeAt(HeadingRow, ProgressBarColumn + GoalCells - 4, "100%");
  for (int n = 0; n < NutrientCount; ++n)
    drawLine(s, ProgressFirstRow + n, n, data.goals.amount[n], found ? data.diary.days[*found].totals[n] : 0, colour);
  s.writeAt(LegendRow, 2,
            colour ? "\xDB 5% of goal \xDD 2.5%  Red: a most passed  Green: a least reached, a target met"
                   : "\xDB 5% of goal \xDD 2.5%  ! a most passed  \xFB a least reached, a target met",
            7, 1);
  DrawUndatedNote(s, NoteRow, data.diary);
  // Cut first, then padded: a long note cannot run past column 80, and a short one clears the rest
  // of the row.
  std::string note = noteRowText(dataSet.name(), dataSet.notes().current(), date).substr(0, 80);
  note.resize(80, ' ');
  s.writeAt(DayNoteRow, 1, note, 14, 1);
  DrawKeyLine(s, "\x18 \x19 PgUp PgDn other dates with meals   F1 type a date   Esc back to the menu");
  s.moveCursor(25, 80);
}

void GoalProgressScreen(Console& console, DataSet& dataSet) {
  const std::optional<GoalData> data = OpenGoalData(console, dataSet);
  if (!data) return;
  const std::vector<DiaryDay>& days = data->diary.days;
  // back() needs a day to exist, which holds because OpenGoalData returns nothing for a diary
  // without days.
  std::optional<std::string> date = askProgressDate(console, days.back().date);
  if (!date) return;
  Screen& s = console.screen();
  for (;;) {
    DrawGoalProgress(s, dataSet, *data, *date, colourWanted());
    const std::string k = console.waitKey();
    if (k == key::Esc) return;
    if (k == key::F1) {
      // Esc in the prompt leaves the date shown as it was.
      if (auto typed = askProgressDate(console, *date)) date = *typed;
    } else if (k == key::Up || k == key::PgUp) {
      // lowerBound gives the first day not before the date, so the one ahead of it is the earlier
      // day even when the date itself has no lines.
      const std::size_t at = data->diary.lowerBound(*date);
      if (at > 0) date = days[at - 1].date;
    } else if (k == key::Down || k == key::PgDn) {
      std::size_t at = data->diary.lowerBound(*date);
      // Steps over the date itself only if it is in the diary. With days on the 3rd and 5th, the
      // 4th goes to the 5th directly; from the 5th the index runs off the end and the date stays.
      if (at < days.size() && days[at].date == *date) ++at;
      if (at < days.size()) date = days[at].date;
    }
  }
}

}  // namespace mw
