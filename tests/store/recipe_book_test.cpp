#include "store/recipe_book.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/memory_disk.h"
#include "platform/program.h"
#include "store/csv.h"
#include "store/file_change.h"
#include "store/files.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

namespace {

using mw::FoodBank;
using mw::FoodItemRecord;
using mw::Recipe;
using mw::RecipeBook;
using mw::RecipeStep;
using mwtest::TempFolder;

FoodItemRecord food(const std::string& name, const std::string& calories, const std::string& unit = "cup") {
  FoodItemRecord r;
  r.set(FoodItemRecord::ItemName, name);
  r.set(FoodItemRecord::ServingUnit, unit);
  r.set(FoodItemRecord::ServingSize, " 1");
  r.set(FoodItemRecord::Calories, " " + calories);
  r.set(FoodItemRecord::VitaminC, ".1% ");
  return r;
}

// A recipe as the form hands it over: its food already worked out.
Recipe recipe(const std::string& name, const std::string& calories, const std::vector<std::string>& ingredients) {
  Recipe r;
  r.name = name;
  r.unit = "serving";
  r.servings = "4";
  r.food = food(name, calories, "serving");
  for (const std::string& i : ingredients) r.ingredients.push_back({"2", food(i, "50")});
  return r;
}

void givenBank(const std::vector<std::string>& names) {
  FoodBank bank("diet");
  std::vector<FoodItemRecord> items;
  for (const std::string& n : names) items.push_back(food(n, "50"));
  bank.addAll(items);
}

std::string caloriesOf(const FoodBank& bank, const std::string& name) {
  const long n = bank.findName(name);
  return n == 0 ? "missing" : mw::stripBlanks(bank.item(n).get(FoodItemRecord::Calories));
}

// The next reader's view, and whether the two files agree: every recipe's
// food in the food bank with the recipe's values, the .dsc parallel to the
// .hfl, and no pending row left.
struct Reread {
  std::vector<std::string> recipes;  // name=calories of the recipe's stored food
  std::vector<std::string> bank;     // name=calories of every food
};
Reread reread() {
  FoodBank bank("diet");
  RecipeBook book(bank);
  Reread out;
  for (const Recipe& r : book.recipes()) {
    out.recipes.push_back(r.name + "=" + mw::stripBlanks(r.food.get(FoodItemRecord::Calories)));
    EXPECT_EQ(caloriesOf(bank, r.name), mw::stripBlanks(r.food.get(FoodItemRecord::Calories))) << r.name;
  }
  for (long n = 1; n <= bank.count(); ++n) out.bank.push_back(bank.name(n) + "=" + caloriesOf(bank, bank.name(n)));
  EXPECT_EQ(TempFolder::read("diet.dsc").size() / 26, TempFolder::read("diet.hfl").size() / 227);
  EXPECT_EQ(TempFolder::read("diet.rcp").find("pending"), std::string::npos);
  FoodBank again("diet");
  EXPECT_FALSE(again.repaired()) << "the first reader left the food bank whole";
  return out;
}

TEST(RecipeBook, SavedRecipesReadBackWithTheirIngredientsAndFood) {
  TempFolder tmp;
  givenBank({"Bean", "Rice"});
  FoodBank bank("diet");
  RecipeBook book(bank);
  // Names that need quoting in the file: a comma and a double quote.
  Recipe chili = recipe("Chili, \"hot\"", "210", {"Bean", "Rice"});
  chili.ingredients[1].amount = "1.5";
  const long n = book.save(chili, "");
  EXPECT_EQ(bank.name(n), "Chili, \"hot\"");

  FoodBank fresh("diet");
  RecipeBook read(fresh);
  ASSERT_EQ(read.recipes().size(), 1u);
  const Recipe& r = read.recipes()[0];
  EXPECT_EQ(r.name, chili.name);
  EXPECT_EQ(r.unit, "serving");
  EXPECT_EQ(r.servings, "4");
  EXPECT_EQ(r.food.bytes(), chili.food.bytes());
  ASSERT_EQ(r.ingredients.size(), 2u);
  EXPECT_EQ(r.ingredients[1].name(), "Rice");
  EXPECT_EQ(r.ingredients[1].amount, "1.5");
  // The snapshot keeps the field texts exactly, the percent marker included.
  EXPECT_EQ(r.ingredients[1].food.get(FoodItemRecord::VitaminC), ".1% ");
  EXPECT_EQ(read.find("CHILI, \"HOT\""), &read.recipes()[0]) << "names compare as the food bank's do";
  EXPECT_EQ(fresh.item(fresh.findName("Chili, \"hot\"")).bytes(), bank.item(n).bytes());
}

// A save or a removal cut short at each of its steps: after the next start
// the reader sees both files old, or both new (finished by the start), never
// one without the other.
TEST(RecipeBook, InterruptedChangesLeaveBothFilesInAgreement) {
  struct Case {
    const char* change;
    std::optional<RecipeStep> cut;  // nullopt: cut before anything is written; else after that rename
    std::vector<std::string> recipes, bank;
  };
  const std::vector<std::string> oldRecipes{"Soup=100"}, oldBank{"Bean=50", "Rice=50", "Soup=100"};
  const std::vector<std::string> renamed{"Broth=120"}, renamedBank{"Bean=50", "Broth=120", "Rice=50"};
  const std::vector<std::string> removedBank{"Bean=50", "Rice=50"};
  std::vector<Case> cases;
  for (const char* change : {"rename", "remove"}) {
    const bool rename = std::string(change) == "rename";
    cases.push_back({change, std::nullopt, oldRecipes, oldBank});
    for (RecipeStep step : {RecipeStep::ItemsRenamed, RecipeStep::NamesRenamed, RecipeStep::RecipesRenamed})
      cases.push_back(
          {change, step, rename ? renamed : std::vector<std::string>{}, rename ? renamedBank : removedBank});
  }
  for (const Case& c : cases) {
    TempFolder tmp;
    givenBank({"Bean", "Rice"});
    {
      FoodBank bank("diet");
      RecipeBook book(bank);
      book.save(recipe("Soup", "100", {"Bean"}), "");
    }
    struct Cut {};
    FoodBank bank("diet");
    RecipeBook book(bank);
    const auto hook = [&c](RecipeStep step) {
      if (c.cut && step == *c.cut) throw Cut{};
    };
    bool cutShort = false;
    try {
      if (!c.cut) throw Cut{};
      if (std::string(c.change) == "rename")
        book.save(recipe("Broth", "120", {"Bean", "Rice"}), "Soup", hook);
      else
        book.remove("Soup", hook);
    } catch (const Cut&) {
      cutShort = true;
    }
    // The next start finishes the change, then the book opens.
    EXPECT_TRUE(mw::RecoverFileChanges(mw::processId()).leftAsTheyWere.empty());
    const Reread r = reread();
    const std::string where = std::string(c.change) + " cut at " + (c.cut ? std::to_string(int(*c.cut)) : "start");
    EXPECT_TRUE(cutShort) << where << ": the step was never reached";
    EXPECT_EQ(r.recipes, c.recipes) << where;
    EXPECT_EQ(r.bank, c.bank) << where;
  }
}

TEST(RecipeBook, NameOfAnotherFoodIsRefusedWithNothingWritten) {
  TempFolder tmp;
  givenBank({"Bean", "Rice"});
  FoodBank bank("diet");
  RecipeBook book(bank);
  book.save(recipe("Soup", "100", {"Bean"}), "");
  const std::string rcp = TempFolder::read("diet.rcp"), hfl = TempFolder::read("diet.hfl");
  EXPECT_EQ(mwtest::errorOf([&] { book.save(recipe("RICE", "1", {"Bean"}), "Soup"); }), mw::err::IllegalCall);
  EXPECT_EQ(mwtest::errorOf([&] { book.save(recipe("bean", "1", {"Rice"}), ""); }), mw::err::IllegalCall);
  EXPECT_EQ(TempFolder::read("diet.rcp"), rcp);
  EXPECT_EQ(TempFolder::read("diet.hfl"), hfl);
  // Its own name, in another case, is its own.
  book.save(recipe("SOUP", "90", {"Bean"}), "Soup");
  EXPECT_EQ(reread().bank, (std::vector<std::string>{"Bean=50", "Rice=50", "SOUP=90"}));
}

TEST(RecipeBook, UnreadableFileIsErrorNamingTheLineAndIsLeftAsItIs) {
  TempFolder tmp;
  givenBank({"Bean"});
  for (const std::string& text : {std::string("recipe,Soup\r\n"), std::string("ingredient,2,Bean\r\n"),
                                  std::string("\"open quote\r\n"), std::string("pudding,1,2,3\r\n")}) {
    TempFolder::write("diet.rcp", text);
    FoodBank bank("diet");
    try {
      RecipeBook book(bank);
      ADD_FAILURE() << text;
    } catch (const mw::Error& e) {
      EXPECT_EQ(e.number(), mw::err::InputPastEnd);
      EXPECT_NE(e.detail().find("diet.rcp line 1"), std::string::npos) << e.detail();
    }
    EXPECT_EQ(TempFolder::read("diet.rcp"), text);
  }
  std::remove("diet.rcp");
  FoodBank bank("diet");
  EXPECT_TRUE(RecipeBook(bank).recipes().empty()) << "no file: no recipes";
}

// The fields of a food as a pending row carries them (an empty name: none).
std::vector<std::string> fieldsOf(const FoodItemRecord& f) {
  std::vector<std::string> out;
  for (mw::Field field : {FoodItemRecord::ItemName, FoodItemRecord::ServingUnit, FoodItemRecord::ServingSize})
    out.push_back(f.get(field));
  for (mw::Field field : mw::FoodNutrientFields) out.push_back(f.get(field));
  return out;
}

std::string pendingRow(const std::string& action, const std::string& oldName, const std::string& newName,
                       const FoodItemRecord& food, const FoodItemRecord& replaces) {
  std::vector<std::string> row{"pending", action, oldName, newName};
  for (const auto& f : fieldsOf(food)) row.push_back(f);
  for (const auto& f : fieldsOf(replaces)) row.push_back(f);
  return mw::csvLine(row);
}

// Crafted (or stale) pending rows: each names a change the files do not
// bear out, so the reader names it, drops the row and changes no food; the
// plain food Almonds keeps its values.
TEST(RecipeBook, PendingRowsThatDoNotHoldAreNamedAndDropped) {
  const FoodItemRecord almonds = food("Almonds", "50"), other = food("Almonds", "999", "serving");
  struct Case {
    const char* what;
    std::string rows;
    const char* why;
  };
  std::string soupRows;
  {
    TempFolder tmp;
    givenBank({"Bean"});
    FoodBank bank("diet");
    RecipeBook(bank).save(recipe("Soup", "100", {"Bean"}), "");
    soupRows = TempFolder::read("diet.rcp");
  }
  const std::string almondRecipe = [&] {
    TempFolder tmp;
    givenBank({"Bean"});
    FoodBank bank("diet");
    RecipeBook(bank).save(recipe("Almonds", "999", {"Bean"}), "");
    return TempFolder::read("diet.rcp");
  }();
  const std::vector<Case> cases = {
      {"a row of an earlier form", "pending,remove,Almonds,\r\n" + soupRows, "it cannot be checked."},
      {"a removal of a plain food", pendingRow("remove", "Almonds", "", other, {}) + soupRows,
       "its food is not the one to remove."},
      {"a removal of a recipe still listed", pendingRow("remove", "Soup", "", almonds, {}) + soupRows,
       "the recipe is still there."},
      {"a save over a plain food", pendingRow("save", "Almonds", "Almonds", other, other) + almondRecipe,
       "its food is not the one it replaces."},
      {"a new recipe on a plain food's name", pendingRow("save", "", "Almonds", other, {}) + almondRecipe,
       "its food is not the one it replaces."},
      {"a save the recipe file does not bear out", pendingRow("save", "", "Soup", other, {}) + soupRows,
       "the recipe is not as it left it."},
  };
  for (const Case& c : cases) {
    TempFolder tmp;
    givenBank({"Almonds", "Bean", "Soup"});
    TempFolder::write("diet.rcp", c.rows);
    const std::string hfl = TempFolder::read("diet.hfl");
    FoodBank bank("diet");
    RecipeBook book(bank);
    ASSERT_EQ(book.droppedChange().size(), 6u) << c.what;
    EXPECT_EQ(book.droppedChange()[0], "A recipe change that was cut short") << c.what;
    EXPECT_EQ(book.droppedChange()[3], c.why) << c.what;
    for (const std::string& line : book.droppedChange()) EXPECT_LE(line.size(), 46u) << line;
    EXPECT_EQ(TempFolder::read("diet.hfl"), hfl) << c.what << ": a food was changed";
    EXPECT_EQ(TempFolder::read("diet.rcp"), c.rows.substr(c.rows.find("\r\n") + 2)) << c.what << ": the row stays";
  }
}

// A save or a removal that fails on a full disk while its files are staged
// (the new .hfl fits, the .dsc does not): every file stays byte for byte,
// no staged file is left, and the next open makes no change.
TEST(RecipeBook, AChangeThatFailsOnAFullDiskLeavesTheRecipeFileAsItWas) {
  for (const bool removal : {false, true}) {
    mw::MemoryDisk memory;
    mw::UseDisk use(memory);
    givenBank({"Bean", "Rice"});
    {
      FoodBank bank("diet");
      RecipeBook(bank).save(recipe("Soup", "100", {"Bean"}), "");
    }
    const std::string rcp = memory.files["diet.rcp"], hfl = memory.files["diet.hfl"], dsc = memory.files["diet.dsc"];
    FoodBank bank("diet");
    RecipeBook book(bank);
    // Room for the new .hfl only: Bean, Rice and Soup, or without Soup.
    memory.freeBytes = (removal ? 2 : 3) * FoodItemRecord::Length;
    bool renamed = false;
    const auto hook = [&](RecipeStep) { renamed = true; };
    const int error = mwtest::errorOf([&] {
      if (removal)
        book.remove("Soup", hook);
      else
        book.save(recipe("Soup", "150", {"Bean", "Rice"}), "Soup", hook);
    });
    EXPECT_EQ(error, mw::err::DiskFull);
    EXPECT_FALSE(renamed) << "the failure came while staging";
    EXPECT_EQ(memory.files["diet.rcp"], rcp) << (removal ? "removal" : "save");
    EXPECT_EQ(memory.files["diet.hfl"], hfl);
    for (const auto& [name, bytes] : memory.files)
      EXPECT_TRUE(name == "diet.rcp" || name == "diet.hfl" || name == "diet.dsc") << name << " left";
    ASSERT_EQ(book.recipes().size(), 1u);
    EXPECT_EQ(mw::stripBlanks(book.recipes()[0].food.get(FoodItemRecord::Calories)), "100");
    // Room again: the next open finds nothing pending and changes nothing.
    memory.freeBytes = UINT64_MAX / 2;
    FoodBank again("diet");
    RecipeBook next(again);
    EXPECT_TRUE(next.droppedChange().empty());
    EXPECT_EQ(memory.files["diet.hfl"], hfl);
    EXPECT_EQ(memory.files["diet.dsc"], dsc);
    EXPECT_EQ(memory.files["diet.rcp"], rcp);
  }
}

// A save cut short after its intent on the real disk, the recipe file plain
// and a link to another folder: the next start finishes it through the
// link (the link stays a link, the target gets the new recipes), and no
// staged file or second name is left in either folder.
TEST(RecipeBook, ASaveCutShortOnTheRealDiskIsFinishedThroughALink) {
  for (const bool linked : {false, true}) {
    TempFolder elsewhere;
    const std::string target = (elsewhere.path() / "kept.rcp").string();
    TempFolder tmp;
    givenBank({"Bean", "Rice"});
    {
      FoodBank bank("diet");
      RecipeBook(bank).save(recipe("Soup", "100", {"Bean"}), "");
    }
    if (linked) {
      std::filesystem::rename("diet.rcp", target);
      std::filesystem::create_symlink(target, "diet.rcp");
    }
    const std::string rcp = TempFolder::read("diet.rcp");
    FoodBank bank("diet");
    RecipeBook book(bank);
    const int error = mwtest::errorOf([&] {
      book.save(recipe("Soup", "150", {"Rice"}), "Soup", [](RecipeStep step) {
        if (step == RecipeStep::ItemsRenamed) mw::raise(mw::err::PathAccess, "rename refused");
      });
    });
    EXPECT_EQ(error, mw::err::PathAccess);
    EXPECT_TRUE(mw::RecoverFileChanges(mw::processId()).leftAsTheyWere.empty()) << linked;
    EXPECT_NE(TempFolder::read("diet.rcp"), rcp) << linked;
    EXPECT_EQ(std::filesystem::is_symlink("diet.rcp"), linked);
    for (const auto& folder : {elsewhere.path(), std::filesystem::current_path()})
      for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "kept.rcp" || name == "diet.rcp" || name == "diet.hfl" || name == "diet.dsc")
            << name << " left";
      }
    EXPECT_EQ(reread().bank, (std::vector<std::string>{"Bean=50", "Rice=50", "Soup=150"}));
  }
}

}  // namespace
