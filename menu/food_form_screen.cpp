/*
 * Runs the food form as one loop over a local copy of the form. The editor changes the field texts
 * in place, Esc leaves, and any other key that comes back is a wish to save. Saving runs in a
 * fixed order: the fields are checked, then the bank is tested for a change made elsewhere, and
 * only then is the record built and written. A wrong field sends the loop back to the editor with
 * that field current.
 */
#include "menu/food_form_screen.h"

#include "menu/food_message.h"
#include "menu/food_screen_frame.h"
#include "terminal/keys.h"
#include "ui/changed_elsewhere.h"
#include "ui/form_fields.h"
#include "ui/list_frame.h"

namespace mw {

namespace {

constexpr int NameRow = 7, UnitRow = 9, SizeRow = 10, ValuesTitleRow = 12, FirstValueRow = 13;
constexpr int ProblemRow = 22;
constexpr int LabelColumn = 4, FieldColumn = 24, RightLabelColumn = 42, RightFieldColumn = 62;
constexpr int ValuesPerColumn = 7;

// The values fill two columns of seven, so the switch comes at the eighth value, field FirstValue
// + 7. The split must agree with the one in foodFormField, or labels part from their fields.
int labelColumn(int field) { return field >= FoodForm::FirstValue + ValuesPerColumn ? RightLabelColumn : LabelColumn; }

void drawForm(Screen& s, const FoodBank& bank, const FoodForm& form, long editing) {
  DrawListFrame(s, foodBankTitle(bank.dataSet()), editing != 0 ? "C H A N G E   A   F O O D" : "A D D   A   F O O D");
  for (int field = 0; field < FoodForm::FieldCount; ++field) {
    const EditField place = foodFormField(field);
    s.writeAt(place.row, labelColumn(field), FoodForm::label(field), 7, 1);
    DrawEditField(s, place, form.text[field], 0);
  }
  s.writeAt(NameRow + 1, FieldColumn, "1 to 25 characters", 7, 1);
  s.writeAt(UnitRow, FieldColumn + 12, "1 to 7 characters: cup, oz, slice, g ...", 7, 1);
  s.writeAt(SizeRow, FieldColumn + 12, "units that make one serving", 7, 1);
  std::string title = " Values of one serving";
  title.resize(78, ' ');
  s.writeAt(ValuesTitleRow, 2, title, 7, 4);
  s.writeAt(FirstValueRow + ValuesPerColumn + 1, LabelColumn, "Vitamins and minerals in % of the daily value.", 7, 1);
  DrawKeyLine(s, "Enter or \x19 next field   \x18 field before   F10 save   Esc leave without saving");
}

}  // namespace

EditField foodFormField(int field) {
  switch (field) {
    case FoodForm::Name: return {NameRow, FieldColumn, 54, 200};
    case FoodForm::Unit: return {UnitRow, FieldColumn, 10, 40};
    case FoodForm::Size: return {SizeRow, FieldColumn, 10, 40};
    default: {
      // Counted from the first value: k = 9 gives row 13 + 9 % 7 = 15 in the right column.
      const int k = field - FoodForm::FirstValue;
      const bool right = k >= ValuesPerColumn;
      return {FirstValueRow + k % ValuesPerColumn, right ? RightFieldColumn : FieldColumn, 9, 40};
    }
  }
}

long FoodFormScreen(Console& console, FoodBank& bank, FoodForm form, long editing) {
  Screen& s = console.screen();
  // Kept to tell whether the user changed anything. Text that the caller filled in beforehand
  // counts as unchanged.
  const FoodForm opened = form;
  drawForm(s, bank, form, editing);
  const std::vector<std::string> ends{key::Enter, key::Esc, key::Up, key::Down, key::Tab, key::F10};
  const int last = FoodForm::FieldCount - 1;
  int field = 0;
  const auto text = [&form](int f) -> std::string& { return form.text[f]; };
  for (;;) {
    const std::string k = EditFormFields(console, field, last, foodFormField, text, ends);
    if (k == key::Esc) {
      // The question is asked only when the texts differ; an untouched form closes at once.
      if (form.text == opened.text ||
          ConfirmLeaveForm(console, "Leave this form without saving?", "What you typed here would be lost."))
        return 0;
      drawForm(s, bank, form, editing);  // back to the same field, nothing lost
      continue;
    }
    const FormProblem problem = checkFoodForm(form, bank, editing);
    if (!problem.ok()) {
      ShowFormProblem(s, ProblemRow, problem.message);
      field = problem.field;
      continue;
    }
    ShowFormProblem(s, ProblemRow, "");
    // Another machine's food bank came in: the list is shown again from it.
    if (bank.changedElsewhere()) {
      TellChangedElsewhere(console, foodItemFile(bank.dataSet()));
      return 0;
    }
    const FoodItemRecord record = recordFromForm(form);
    // Record number 0 means a new food, so it can't name an existing one.
    return editing != 0 ? bank.replace(editing, record) : bank.add(record);
  }
}

}  // namespace mw
