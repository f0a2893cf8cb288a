/*
 * Runs the daily goals form and the question asked when the goals file is damaged. The form's text
 * is the working copy: it is filled from the file or the defaults, edited in place, and turned
 * into goals only at saving. A copy of the text as opened tells whether leaving would lose
 * anything, and the read result is kept because saving needs it and it shows whether the file has
 * changed since. Anything that draws over the form must be followed by a full redraw.
 */
#include "menu/goals_form_screen.h"

#include "menu/food_form_screen.h"
#include "menu/food_message.h"
#include "menu/food_screen_frame.h"
#include "menu/goals_form.h"
#include "store/weight_log.h"
#include "terminal/keys.h"
#include "ui/changed_elsewhere.h"
#include "ui/choice.h"
#include "ui/form_fields.h"
#include "ui/list_frame.h"
#include "ui/message_box.h"

namespace mw {

namespace {

// Rows are packed: fourteen nutrients from row 7 end at 20, the weight takes 21, and the note and
// problem rows follow directly.
constexpr int HeadingRow = 6, FirstRow = 7, NoteRow = 22, ProblemRow = 23;
constexpr int LabelColumn = 4, KindColumn = 24, FieldColumn = 38, UnitColumn = 49, DefaultColumn = 58;

void drawForm(Screen& s, DataSet& dataSet, const GoalsForm& form) {
  DrawListFrame(s, "*****  " + dataSet.name() + "'s   D A I L Y   G O A L S  ***** ", "What to eat each day");
  s.writeAt(HeadingRow, 2, std::string(78, ' '), 7, 4);
  s.writeAt(HeadingRow, LabelColumn, "Nutrient");
  s.writeAt(HeadingRow, KindColumn, "Kind of goal");
  s.writeAt(HeadingRow, FieldColumn, "A day");
  s.writeAt(HeadingRow, UnitColumn, "Unit");
  s.writeAt(HeadingRow, DefaultColumn, "Default");
  const Goals standard = defaultGoals();
  for (int n = 0; n < NutrientCount; ++n) {
    const int row = FirstRow + n;
    s.writeAt(row, LabelColumn, FoodForm::label(FoodForm::FirstValue + n), 7, 1);
    s.writeAt(row, KindColumn, goalKindText(n), 7, 1);
    s.writeAt(row, UnitColumn, nutrientUnit(n), 7, 1);
    s.writeAt(row, DefaultColumn, standard.amount[n] ? goalAmountText(*standard.amount[n]) : "no goal", 7, 1);
    DrawEditField(s, goalsFormField(n), form.text[n], 0);
  }
  const int weightRow = FirstRow + WeightGoalField;
  // The goal carries no unit of its own; it is shown in the weight log's unit, or "kg/lb" while
  // the log has none.
  const std::optional<WeightUnit> unit = readWeights(dataSet.name()).log.unit;
  s.writeAt(weightRow, LabelColumn, "Weight", 7, 1);
  s.writeAt(weightRow, KindColumn, "target", 7, 1);
  s.writeAt(weightRow, UnitColumn, unit ? weightUnitWord(*unit) : "kg/lb", 7, 1);
  s.writeAt(weightRow, DefaultColumn, "no goal", 7, 1);
  DrawEditField(s, goalsFormField(WeightGoalField), form.text[WeightGoalField], 0);
  s.writeAt(NoteRow, LabelColumn, "An empty field: no goal. Vitamins and minerals in % of the daily value.", 7, 1);
  DrawKeyLine(s, "Enter or \x19 next   \x18 before   F2 defaults   F10 save   Esc leave without saving");
}

}  // namespace

// Drawing and editing both take the place from here, so they cannot drift apart. The weight goal's
// index, 14, gives row 21.
EditField goalsFormField(int nutrient) { return {FirstRow + nutrient, FieldColumn, 9, 40}; }

std::string goalKindText(int nutrient) {
  switch (goalKind(nutrient)) {
    case GoalKind::Target: return "target";
    case GoalKind::Most: return "at most";
    case GoalKind::Least: return "at least";
  }
  return {};
}

bool OfferDefaultGoals(Console& console, DataSet& dataSet, const std::string& problem, const std::string& question) {
  MessageBox(console);
  Screen& s = console.screen();
  int row = 10;
  s.writeAt(row++, 19, "The goals file " + goalsFileName(dataSet.name()) + " is damaged:", 7, 1);
  // Rows 11 to 13 hold at most three lines of the problem; further ones are dropped so that the
  // question on row 15 stays clear.
  for (const std::string& line : wrapText(problem, 46))
    if (row <= 13) s.writeAt(row++, 19, line.substr(0, 46), 7, 1);
  s.writeAt(15, 19, question.substr(0, 46), 7, 1);
  s.writeAt(17, 38, "(Y/N)", 7, 1);
  return YesNo(console);
}

bool GoalsFormScreen(Console& console, DataSet& dataSet) {
  Screen& s = console.screen();
  GoalsRead stored = dataSet.goals();
  // The form then shows the defaults; the file stays as it is until F10.
  if (stored.damaged() && !OfferDefaultGoals(console, dataSet, stored.problem, "Put the default goals in the form?"))
    return false;
  GoalsForm form = formFromGoals(stored.goals);
  // Comparing texts rather than counting keystrokes means that a change typed and then undone
  // leaves without a question.
  GoalsForm opened = form;
  drawForm(s, dataSet, form);
  const std::vector<std::string> ends{key::Enter, key::Esc, key::Up, key::Down, key::Tab, key::F10, key::F2};
  const int last = GoalsFormFields - 1;
  int field = 0;
  const auto text = [&form](int f) -> std::string& { return form.text[f]; };
  for (;;) {
    // Keys other than Esc and F2 that come back here go on to the check and the save, so moves
    // between fields must be finished inside the call. A new key in the list needs its own branch
    // below.
    const std::string k = EditFormFields(console, field, last, goalsFormField, text, ends);
    if (k == key::Esc) {
      if (form.text == opened.text ||
          ConfirmLeaveForm(console, "Leave this form without saving?", "What you typed here would be lost."))
        return false;
      drawForm(s, dataSet, form);
      continue;
    }
    if (k == key::F2) {
      // The defaults are the nutrients': a weight goal typed stays.
      const std::string weight = form.text[WeightGoalField];
      // The opened copy is left alone, so defaults that differ from it still count as unsaved
      // changes.
      form = formFromGoals(defaultGoals());
      form.text[WeightGoalField] = weight;
      drawForm(s, dataSet, form);
      continue;
    }
    const FormProblem problem = checkGoalsForm(form);
    if (!problem.ok()) {
      ShowFormProblem(s, ProblemRow, problem.message);
      // Problem fields and form fields share one numbering, so the cursor can go straight to the
      // wrong one.
      field = problem.field;
      continue;
    }
    // Another machine's goals came in while the form was open: the form is
    // shown again from them, and nothing is written.
    if (stored.file.changed()) {
      TellChangedElsewhere(console, goalsFileName(dataSet.name()));
      // The fresh read replaces the old one, or the next F10 would find the same change again and
      // never save.
      stored = dataSet.goals();
      if (stored.damaged() &&
          !OfferDefaultGoals(console, dataSet, stored.problem, "Put the default goals in the form?"))
        return false;
      form = formFromGoals(stored.goals);
      // What was typed is gone, so the new text becomes the state that Esc compares with.
      opened = form;
      field = 0;
      drawForm(s, dataSet, form);
      continue;
    }
    dataSet.saveGoals(goalsFromForm(form), stored);
    return true;
  }
}

}  // namespace mw
