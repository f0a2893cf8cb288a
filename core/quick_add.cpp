/*
 * Runs a form of fifteen fields and turns what was typed into a food item record. The text lives
 * in a FoodForm whose unit and size are preset, so checkFoodFields and recordFromForm serve here
 * unchanged. The form's own numbers run from 0 to 14: formField maps them to FoodForm's indexes,
 * place and labelColumn to screen positions. A failed check names the field and sends the loop
 * back to it.
 */
#include "core/quick_add.h"

#include <string>

#include "store/food_form.h"
#include "terminal/keys.h"
#include "ui/box.h"
#include "ui/edit_field.h"
#include "ui/form_fields.h"

namespace mw {

namespace {

constexpr int Top = 6, Bottom = 22, DescriptionRow = 7, CaloriesRow = 9, FirstValueRow = 11;
constexpr int NoteRow = 18, ProblemRow = 20, KeyRow = 21;
constexpr int LabelColumn = 5, FieldColumn = 25, RightLabelColumn = 42, RightFieldColumn = 62;
constexpr int ValuesPerColumn = 7;
constexpr int InnerLeft = 3, InnerWidth = 76;

// The food form's field that a field of quick add stands for.
int formField(int field) { return field == 0 ? FoodForm::Name : FoodForm::FirstValue + field - 1; }

std::string label(int field) { return field == 0 ? "Description" : FoodForm::label(formField(field)); }

// Fields 2 to 14 fill two columns, seven values on the left and six on the right: field 8 has k =
// 6 and lands on row 17 left, field 9 has k = 7 and starts again on row 11 right.
EditField place(int field) {
  if (field == 0) return {DescriptionRow, FieldColumn, 26, 200};
  if (field == 1) return {CaloriesRow, FieldColumn, 9, 40};
  const int k = field - 2;
  const bool right = k >= ValuesPerColumn;
  return {FirstValueRow + k % ValuesPerColumn, right ? RightFieldColumn : FieldColumn, 9, 40};
}

// Must change sides at the same field as place does, field 9, or labels and values come apart.
int labelColumn(int field) { return field >= 2 + ValuesPerColumn ? RightLabelColumn : LabelColumn; }

void showProblem(Screen& s, const std::string& message) {
  std::string line = message.empty() ? std::string() : " " + message;
  // Blanks up to the full width wipe a longer message shown before; text beyond 76 characters is
  // cut, which keeps the frame whole.
  line.resize(InnerWidth, ' ');
  s.writeAt(ProblemRow, InnerLeft, line, 7, message.empty() ? 1 : 4);
}

void drawForm(Screen& s, const FoodForm& form) {
  DrawBox(s, Box{.top = Top,
                 .left = InnerLeft - 1,
                 .bottom = Bottom,
                 .innerWidth = InnerWidth,
                 .frame = Frame::Double,
                 .title = " QUICK ADD: one line, typed as it is eaten ",
                 .titleOffset = 2});
  for (int field = 0; field < QuickAddFields; ++field) {
    const EditField at = place(field);
    s.writeAt(at.row, labelColumn(field), label(field), 7, 1);
    DrawEditField(s, at, form.text[formField(field)], 0);
  }
  s.writeAt(DescriptionRow, FieldColumn + 28, "empty: QUICK ADD", 7, 1);
  s.writeAt(CaloriesRow, FieldColumn + 11, "required; the others if known", 7, 1);
  s.writeAt(NoteRow, LabelColumn, "Vitamins and minerals in % of the daily value.", 7, 1);
  s.writeAt(KeyRow, LabelColumn, "Enter or \x19 next field   \x18 field before   F10 add the line   Esc leave", 7, 1);
}

}  // namespace

std::optional<FoodItemRecord> QuickAddForm(Console& console) {
  Screen& s = console.screen();
  FoodForm form;
  form.text[FoodForm::Unit] = "serving";
  form.text[FoodForm::Size] = "1";
  // Starts one past FirstValue: the calories are required and get no preset zero.
  for (int field = FoodForm::FirstValue + 1; field < FoodForm::FieldCount; ++field) form.text[field] = "0";
  drawForm(s, form);
  const std::vector<std::string> ends{key::Enter, key::Esc, key::Up, key::Down, key::Tab, key::F10};
  int field = 0;
  const auto text = [&form](int f) -> std::string& { return form.text[formField(f)]; };
  for (;;) {
    const std::string k = EditFormFields(console, field, QuickAddFields - 1, place, text, ends);
    if (k == key::Esc) return std::nullopt;
    // The default name goes into a copy, so after a failed check the description still stands as
    // the user typed it.
    FoodForm checked = form;
    if (checked.text[FoodForm::Name].find_first_not_of(' ') == std::string::npos)
      checked.text[FoodForm::Name] = QuickAddName;
    const FormProblem problem = checkFoodFields(checked);
    if (!problem.ok()) {
      // Finds the form's number for the failing FoodForm field. The message has to begin with
      // FoodForm's label, since exactly that many characters are replaced.
      for (int f = 0; f < QuickAddFields; ++f)
        if (formField(f) == problem.field) {
          // The message names the field as this form labels it.
          showProblem(s, label(f) + problem.message.substr(FoodForm::label(problem.field).size()));
          field = f;
        }
      continue;
    }
    showProblem(s, "");
    return recordFromForm(checked);
  }
}

}  // namespace mw
