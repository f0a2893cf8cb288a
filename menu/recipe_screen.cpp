/*
 * Runs the recipe form over one FormState: RecipeScreen changes a working copy of the recipe, and
 * the draw functions only read it. Each pass of its loop takes one key, from the field editor
 * while a text field has the focus and from the console while the ingredient list has it. Keys
 * that the focused part does not use up, such as Esc, Ins and F10, fall through to the code shared
 * by both. Nothing is handed to the book until F10 finds a recipe without problems and a book not
 * changed elsewhere.
 */
#include "menu/recipe_screen.h"

#include <algorithm>

#include "base/error.h"
#include "base/numbers.h"
#include "menu/food_message.h"
#include "menu/food_screen_frame.h"
#include "menu/recipe.h"
#include "menu/recipe_ingredient_picker.h"
#include "store/serving_values.h"
#include "terminal/keys.h"
#include "ui/changed_elsewhere.h"
#include "ui/list_frame.h"

namespace mw {

namespace {

// The field numbers double as focus values and as indexes of the labels, so their order matters:
// moving down adds 1, moving up takes 1 away, and a focus below ListFocus is a text field.
constexpr int NameField = 0, UnitField = 1, ServingsField = 2, ListFocus = 3;
// The 8 ingredient lines take rows 12 to 19, directly above the note row; with 9 lines the list
// would run into row 20.
constexpr int TitleRow = 11, FirstLine = 12, Lines = 8, NoteRow = 20, ServingRow = 21, ProblemRow = 22;
constexpr int AmountColumn = 28, UnitColumn = 37, CaloriesColumn = 46, KeptColumn = 53;
const std::string KeptNote = "removed: values kept", ChangedNote = "new values";

// `news` runs parallel to the ingredients, so an ingredient is added to or erased from both at the
// same index. `focus` is ListFocus only while there is at least one ingredient to put the bar on.
struct FormState {
  Recipe recipe;
  std::vector<IngredientNews> news;  // per ingredient: what became of its food since the recipe was saved
  int focus = NameField;
  int selected = 0, top = 0;  // the ingredient under the bar, the first one shown
};

std::string& fieldText(Recipe& r, int field) {
  return field == NameField ? r.name : field == UnitField ? r.unit : r.servings;
}
// The cast lets both overloads share one choice of field; the result goes back as const, so
// callers cannot write to the recipe through it.
const std::string& fieldText(const Recipe& r, int field) { return fieldText(const_cast<Recipe&>(r), field); }

// The calories of an ingredient's amount, as a meal line would hold them.
std::string caloriesOf(const Ingredient& i) {
  // An Error thrown while working out one ingredient ends here as dashes in its line, and the
  // other lines are still drawn.
  try {
    const auto values = mealValues(i.food, servingFactor(i.amount, i.food.get(FoodItemRecord::ServingSize)));
    return formatNumber("#,###", values[Calories]);
  } catch (const Error&) {
    return "  ---";
  }
}

void drawLines(Screen& s, const FormState& st) {
  const auto& list = st.recipe.ingredients;
  for (int line = 0; line < Lines; ++line) {
    const int row = FirstLine + line;
    const std::size_t i = static_cast<std::size_t>(st.top + line);
    // Blanked before the check for the end of the list, so that a line freed by a deletion does
    // not keep its old text.
    s.writeAt(row, 1, std::string(80, ' '), 7, 1);
    if (i >= list.size()) continue;
    const bool bar = st.focus == ListFocus && static_cast<int>(i) == st.selected;
    std::string name = list[i].food.get(FoodItemRecord::ItemName);
    if (bar)
      s.writeAt(row, 2, name, 1, 7);
    else
      s.writeAt(row, 2, name, 7, 1);
    std::string amount = list[i].amount;
    amount.resize(8, ' ');
    s.writeAt(row, AmountColumn, amount, 7, 1);
    s.writeAt(row, UnitColumn, list[i].food.get(FoodItemRecord::ServingUnit), 7, 1);
    s.writeAt(row, CaloriesColumn, caloriesOf(list[i]), 7, 1);
    if (st.news[i] == IngredientNews::Removed) s.writeAt(row, KeptColumn, KeptNote, 15, 1);
    if (st.news[i] == IngredientNews::Changed) s.writeAt(row, KeptColumn, ChangedNote, 15, 1);
  }
}

// What became of the ingredients in the food bank since the recipe was saved,
// counted; nothing for those added since it was opened.
std::string newsNote(const std::vector<IngredientNews>& news) {
  const auto changed = std::count(news.begin(), news.end(), IngredientNews::Changed);
  const auto removed = std::count(news.begin(), news.end(), IngredientNews::Removed);
  const auto ingredients = [](long n) { return std::to_string(n) + (n == 1 ? " ingredient" : " ingredients"); };
  if (changed > 0 && removed > 0)
    return ingredients(changed) + " changed (F10 saves the new values), " + std::to_string(removed) + " " + KeptNote +
           ".";
  if (changed > 0)
    return ingredients(changed) + (changed == 1 ? " has" : " have") + " changed: F10 saves the new values.";
  if (removed > 0)
    return ingredients(removed) + " " + KeptNote + ": " + (removed == 1 ? "it is" : "they are") +
           " no longer in the food bank.";
  return "";
}

// What one serving comes to now, or why it cannot be worked out.
void drawServing(Screen& s, const FormState& st, const FoodBank& bank, long editing) {
  const WorkedRecipe w = workOutRecipe(st.recipe, bank, editing);
  std::string line, note;
  if (w.problem.ok()) {
    const FoodItemRecord& f = w.food;
    line = " One serving:  Calories " + stripBlanks(f.get(FoodItemRecord::Calories)) + "   Sat. fat " +
           stripBlanks(f.get(FoodItemRecord::SatFat)) + "   Sodium " + stripBlanks(f.get(FoodItemRecord::Sodium)) +
           "   Protein " + stripBlanks(f.get(FoodItemRecord::Protein));
  }
  note = newsNote(st.news);
  // There is one row for notes, and this hint takes the place of the news: with 12 ingredients and
  // top 3, 12 is more than 11, so one is still hidden below.
  if (st.recipe.ingredients.size() > static_cast<std::size_t>(st.top + Lines)) note = "More ingredients below.";
  line.resize(80, ' ');
  note = " " + note;
  note.resize(80, ' ');
  s.writeAt(ServingRow, 1, line, 7, 1);
  s.writeAt(NoteRow, 1, note, 7, 1);
}

void drawForm(Screen& s, const FormState& st, const FoodBank& bank, long editing, const Recipe* opened) {
  DrawListFrame(s, foodBankTitle(bank.dataSet()), opened ? "C H A N G E   A   R E C I P E" : "A   N E W   R E C I P E");
  const char* labels[] = {"Recipe name", "Unit", "Servings it makes"};
  for (int field = NameField; field <= ServingsField; ++field) {
    const EditField place = recipeField(field);
    s.writeAt(place.row, 4, labels[field], 7, 1);
    DrawEditField(s, place, fieldText(st.recipe, field), 0);
  }
  s.writeAt(8, 36, "1 to 7 characters: serving, bowl, slice ...", 7, 1);
  s.writeAt(9, 36, "the unit above is one of them", 7, 1);
  s.writeAt(TitleRow, 2, std::string(78, ' '), 7, 4);
  s.writeAt(TitleRow, 2, "Ingredient", 7, 4);
  s.writeAt(TitleRow, AmountColumn, "Amount", 7, 4);
  s.writeAt(TitleRow, UnitColumn, "Unit", 7, 4);
  s.writeAt(TitleRow, CaloriesColumn - 1, "Calories", 7, 4);
  drawLines(s, st);
  drawServing(s, st, bank, editing);
  DrawKeyLine(s, "Ins add  Del take out  Enter amount  \x18\x19 move  F10 save  Esc leave");
}

// Compares the texts and the names, amounts and order of the ingredients. The foods' values are
// left out, so new values from the bank alone do not count as a change made by the user.
bool sameRecipe(const Recipe& a, const Recipe& b) {
  if (a.name != b.name || a.unit != b.unit || a.servings != b.servings) return false;
  if (a.ingredients.size() != b.ingredients.size()) return false;
  for (std::size_t i = 0; i < a.ingredients.size(); ++i)
    if (a.ingredients[i].amount != b.ingredients[i].amount || a.ingredients[i].name() != b.ingredients[i].name())
      return false;
  return true;
}

// Needed after the bar moves or the list changes length. With 12 ingredients, top 0 and the bar
// moved to index 9, 9 is not below 0 + 8, so top becomes 2 and indexes 2 to 9 show. For an empty
// list the inner max keeps the upper bound at 0, since clamp needs bounds in order.
void keepBarInView(FormState& st) {
  const int count = static_cast<int>(st.recipe.ingredients.size());
  st.selected = std::clamp(st.selected, 0, std::max(count - 1, 0));
  if (st.selected < st.top) st.top = st.selected;
  if (st.selected >= st.top + Lines) st.top = st.selected - Lines + 1;
}

}  // namespace

EditField recipeField(int field) {
  switch (field) {
    case NameField: return {7, 24, 27, 200};
    case UnitField: return {8, 24, 10, 40};
    default: return {9, 24, 10, 40};
  }
}

long RecipeScreen(Console& console, FoodBank& bank, RecipeBook& book, const Recipe* opened) {
  Screen& s = console.screen();
  FormState st;
  if (opened) {
    st.recipe = *opened;
  } else {
    st.recipe.unit = "serving";
    st.recipe.servings = "1";
  }
  // Kept apart because the name field writes into st.recipe.name, while save is also given the
  // name the recipe was opened under (empty for a new one).
  const std::string oldName = opened ? opened->name : std::string();
  const long editing = opened ? bank.findName(opened->name) : 0;
  st.news = refreshIngredients(st.recipe, bank);
  // Taken after the defaults and the refresh, so that Esc compares with what the form first
  // showed; an untouched new recipe is left without a question.
  const Recipe first = st.recipe;
  drawForm(s, st, bank, editing, opened);

  const std::vector<std::string> ends{key::Enter, key::Esc, key::Up, key::Down, key::Tab, key::F10, key::Ins};
  for (;;) {
    std::string k;
    if (st.focus < ListFocus) {
      k = EditFieldText(console, recipeField(st.focus), fieldText(st.recipe, st.focus), ends);
      drawServing(s, st, bank, editing);
      if (k == key::Enter || k == key::Down || k == key::Tab) {
        ++st.focus;
        // Without ingredients there is no line for the bar, so the focus goes round to the name.
        if (st.focus == ListFocus && st.recipe.ingredients.empty()) st.focus = NameField;
        drawLines(s, st);
        continue;
      }
      if (k == key::Up) {
        st.focus = st.focus == NameField ? NameField : st.focus - 1;
        continue;
      }
    } else {
      s.moveCursor(FirstLine + st.selected - st.top, 2);
      k = console.waitKey();
      const int count = static_cast<int>(st.recipe.ingredients.size());
      if (k == key::Up || k == key::Down || k == key::Tab) {
        // Up on the first line leaves for the servings field; `selected` then drops to -1 and
        // keepBarInView brings it back to 0. Tab leaves `selected` alone, so the bar returns to
        // the same ingredient.
        if (k == key::Tab || (k == key::Up && st.selected == 0)) st.focus = k == key::Tab ? NameField : ServingsField;
        if (k == key::Up) --st.selected;
        if (k == key::Down) st.selected = std::min(st.selected + 1, count - 1);
        keepBarInView(st);
        drawLines(s, st);
        continue;
      }
      if (k == key::Del && count > 0) {
        const auto at = static_cast<std::size_t>(st.selected);
        st.recipe.ingredients.erase(st.recipe.ingredients.begin() + static_cast<long>(at));
        st.news.erase(st.news.begin() + static_cast<long>(at));
        if (st.recipe.ingredients.empty()) st.focus = NameField;
        keepBarInView(st);
        drawLines(s, st);
        drawServing(s, st, bank, editing);
        continue;
      }
      if (k == key::Enter && count > 0) {
        // The amount of the ingredient under the bar, changed in place.
        Ingredient& i = st.recipe.ingredients[static_cast<std::size_t>(st.selected)];
        std::string amount = i.amount;
        const EditField place{FirstLine + st.selected - st.top, AmountColumn, 8, 6};
        // The edit works on a copy, so Esc or a refused amount leaves the ingredient as it was.
        // The redraw below ends at row 21, which keeps the message in row 22 on the screen.
        if (EditFieldText(console, place, amount, {key::Enter, key::Esc}) == key::Enter) {
          if (isIngredientAmount(amount))
            i.amount = stripBlanks(amount);
          else
            ShowFormProblem(s, ProblemRow, "Amount: type a number above 0.");
        }
        drawLines(s, st);
        drawServing(s, st, bank, editing);
        continue;
      }
    }
    if (k == key::Esc) {
      if (sameRecipe(st.recipe, first) ||
          ConfirmLeaveForm(console, "Leave this recipe without saving?", "What you changed here would be lost."))
        return 0;
      drawForm(s, st, bank, editing, opened);
      continue;
    }
    if (k == key::Ins) {
      std::string amount;
      const long n = PickIngredient(console, bank, st.recipe.name, amount);
      if (n != 0) {
        st.recipe.ingredients.push_back({amount, bank.item(n)});
        st.news.push_back(IngredientNews::Same);
        st.focus = ListFocus;
        st.selected = static_cast<int>(st.recipe.ingredients.size()) - 1;
        keepBarInView(st);
      }
      // Drawn again after a cancelled choice too, since the picker has painted its own screen over
      // the form.
      drawForm(s, st, bank, editing, opened);
      continue;
    }
    if (k == key::F10) {
      const WorkedRecipe w = workOutRecipe(st.recipe, bank, editing);
      if (!w.problem.ok()) {
        ShowFormProblem(s, ProblemRow, w.problem.message);
        const auto where = w.problem.where;
        // Moves the focus to the part that has the problem. Trouble with the ingredients or values
        // goes to the list, or to the name while the list is empty.
        st.focus = where == RecipeProblem::Name       ? NameField
                   : where == RecipeProblem::Unit     ? UnitField
                   : where == RecipeProblem::Servings ? ServingsField
                   : st.recipe.ingredients.empty()    ? NameField
                                                      : ListFocus;
        drawLines(s, st);
        continue;
      }
      // The texts are trimmed in a copy, after the check has passed. The name loses its trailing
      // blanks only, and the food stored with the recipe is the one just worked out.
      Recipe saved = st.recipe;
      const auto end = saved.name.find_last_not_of(' ');
      saved.name.erase(end == std::string::npos ? 0 : end + 1);
      saved.unit = stripBlanks(saved.unit);
      saved.servings = stripBlanks(saved.servings);
      saved.food = w.food;
      // Asked right before writing: if the book was changed elsewhere, the user is told, nothing
      // is saved, and the caller gets 0 as after Esc.
      if (book.changedElsewhere()) {
        TellChangedElsewhere(console, recipeFile(bank.dataSet()));
        return 0;
      }
      return book.save(saved, oldName);
    }
  }
}

}  // namespace mw
