/*
 * Moves a food between the form's texts and its fixed-width record, and checks what was typed. A
 * form starts from newFoodForm or formFromRecord, goes through checkFoodForm, and becomes a record
 * in recordFromForm, which checks nothing itself and so relies on that order. Labels, widths and
 * record fields are all found by the same field number.
 */
#include "menu/food_form.h"

#include "base/numbers.h"
#include "store/name_text.h"
#include "terminal/cp437.h"

namespace mw {

namespace {

// Indexed by field number, so the order here must follow FoodForm's numbering.
const std::array<std::string, FoodForm::FieldCount> kLabels{
    "Food name",     "Serving unit", "Serving size", "Calories",    "Saturated fat (g)", "Cholesterol (mg)",
    "Sodium (mg)",   "Fiber (g)",    "Sugars (g)",   "Protein (g)", "Carbohydrates (g)", "Vitamin A (%)",
    "Vitamin C (%)", "Calcium (%)",  "Iron (%)",     "Thiamin (%)", "Niacin (%)"};

// The two texts a percent field may hold that stand for 0 in a meal line.
const std::string kSpecialPercents[] = {".1% ", " %  "};

std::string withoutTrailingBlanks(std::string_view s) {
  const auto e = s.find_last_not_of(' ');
  return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

// Name, unit and size are mapped one by one; the rest go by offset, FirstValue being entry 0 of
// FoodNutrientFields. The number is not range-checked.
Field recordField(int field) {
  switch (field) {
    case FoodForm::Name: return FoodItemRecord::ItemName;
    case FoodForm::Unit: return FoodItemRecord::ServingUnit;
    case FoodForm::Size: return FoodItemRecord::ServingSize;
    default: return FoodNutrientFields[field - FoodForm::FirstValue];
  }
}

// A percent field's special text as the form shows it, or "".
std::string specialPercent(int field, std::string_view text) {
  // Blanks are ignored in the comparison but the stored form is returned, so a typed "%" comes
  // back as " %  " with its blanks in place.
  if (!FoodForm::isPercent(field)) return {};
  for (const std::string& s : kSpecialPercents)
    if (stripBlanks(text) == stripBlanks(s)) return s;
  return {};
}

// What is wrong with a text field, or "".
std::string textProblem(std::string_view text, int width) {
  // Trailing blanks are dropped first and do not count towards the width. The width is tested
  // last, so a bad character is reported before excess length.
  const std::string t = withoutTrailingBlanks(text);
  const std::string span = "type 1 to " + std::to_string(width) + " characters";
  if (t.empty()) return span + ".";
  if (t[0] == ' ') return "must not start with a blank.";
  for (char c : t) {
    // char may be signed; without the cast, codes above 127 would be negative and pass for control
    // characters.
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) return "holds a control character.";
    if (!isNameCharacter(u)) return characterName(cp437::codePoint(u)) + " " + std::string(NotANameCharacter) + ".";
  }
  if (static_cast<int>(t.size()) > width) return span + " (it has " + std::to_string(t.size()) + ").";
  return {};
}

std::string numberProblem(int field, std::string_view text) {
  // The special texts must be let through first, as their percent sign keeps them from being plain
  // numbers.
  if (!specialPercent(field, text).empty()) return {};
  const std::string t = stripBlanks(text);
  const int width = FoodForm::width(field);
  const bool positive = field == FoodForm::Size;
  const std::string kind = positive ? "type a number above 0" : "type a number of 0 or more";
  if (!isPlainDecimal(t)) return kind + ".";
  if (positive && textToNumber(t) <= 0) return kind + ".";
  if (static_cast<int>(t.size()) > width)
    return "at most " + std::to_string(width) + " characters fit (it has " + std::to_string(t.size()) + ").";
  return {};
}

}  // namespace

const std::string& FoodForm::label(int field) { return kLabels.at(field); }

int FoodForm::width(int field) { return recordField(field).width; }

// VitaminA counts from the first value, not from the first form field. Everything from there to
// the end is a percentage, so a value of another kind must go before it.
bool FoodForm::isPercent(int field) { return field >= FirstValue + VitaminA && field < FieldCount; }

// Returns the first problem in field order. The name is looked up in the bank only once its text
// is acceptable; editing is the record being changed, 0 for a new food.
FormProblem checkFoodForm(const FoodForm& form, const FoodBank& bank, long editing) {
  for (int field = 0; field < FoodForm::FieldCount; ++field) {
    std::string why = field <= FoodForm::Unit ? textProblem(form.text[field], FoodForm::width(field))
                                              : numberProblem(field, form.text[field]);
    if (why.empty() && field == FoodForm::Name && bank.findName(form.text[field], editing) != 0)
      why = "the food bank already holds this name.";
    if (!why.empty()) return {field, FoodForm::label(field) + ": " + why};
  }
  return {};
}

FoodItemRecord recordFromForm(const FoodForm& form) {
  FoodItemRecord r;
  r.set(FoodItemRecord::ItemName, withoutTrailingBlanks(form.text[FoodForm::Name]));
  r.set(FoodItemRecord::ServingUnit, withoutTrailingBlanks(form.text[FoodForm::Unit]));
  for (int field = FoodForm::Size; field < FoodForm::FieldCount; ++field) {
    std::string t = specialPercent(field, form.text[field]);
    if (t.empty()) {
      t = stripBlanks(form.text[field]);
      // Puts one blank before a number that leaves room for it: in a field 4 wide "12" becomes "
      // 12", while "1234" stays as it is. Special percent texts skip this and keep their own
      // blanks.
      if (static_cast<int>(t.size()) < FoodForm::width(field)) t.insert(0, 1, ' ');
    }
    r.set(recordField(field), t);
  }
  return r;
}

// Name and unit stay empty, so the check refuses a new form until both are typed; the 1 and the
// zeros already pass.
FoodForm newFoodForm() {
  FoodForm form;
  form.text[FoodForm::Size] = "1";
  for (int field = FoodForm::FirstValue; field < FoodForm::FieldCount; ++field) form.text[field] = "0";
  return form;
}

FoodForm formFromRecord(const FoodItemRecord& record) {
  FoodForm form;
  for (int field = 0; field < FoodForm::FieldCount; ++field) {
    const std::string raw = record.get(recordField(field));
    // A name keeps its leading blanks, so the check can refuse them. Other fields lose theirs, and
    // recordFromForm puts them back: " %  " shows as "%" and is stored as " %  " again.
    form.text[field] = field == FoodForm::Name ? withoutTrailingBlanks(raw) : stripBlanks(raw);
  }
  return form;
}

}  // namespace mw
