// Runs one rewrite of the suite through its real screen routines, with the
// keys a user would press fed to a headless console, so that a tracer can
// kill it at any system call; and checks a folder left by such a kill, after
// the recovery the next start runs (RemoveDeadLeftovers, which finishes a
// change cut short with RecoverFileChanges).
//   crash_driver list                  the operations
//   crash_driver setup OP              writes the folder the operation starts from
//   crash_driver run OP                runs it in the current folder
//   crash_driver verify OP             says whether a finished run did its work
//   crash_driver check OP BEFORE AFTER checks the current folder, as the next
//                                      start would find it, against the folder
//                                      before the operation and the one after it
// check exits 0 when the state is sound, 2 when it is sound but scratch files
// are left, 1 when it is wrong (each fault on its own line of output).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/leftovers.h"
#include "base/error.h"
#include "core/copy_meal_date.h"
#include "core/meal_day_editor.h"
#include "core/meal_deletion.h"
#include "core/meal_entry.h"
#include "core/stray_bytes.h"
#include "diary/sortfile.h"
#include "menu/food_bank_screen.h"
#include "menu/goals_form_screen.h"
#include "menu/weight_screen.h"
#include "platform/program.h"
#include "start/data_set_list.h"
#include "start/start_screens.h"
#include "store/data_set.h"
#include "store/day_notes.h"
#include "store/files.h"
#include "store/food_bank.h"
#include "store/goals.h"
#include "store/handoff.h"
#include "store/meal_date_key.h"
#include "store/recipe_book.h"
#include "store/records.h"
#include "store/weight_log.h"
#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace fs = std::filesystem;
namespace key = mw::key;

namespace {

const std::string StarterFoods = MW_SOURCE_DIR "/data/starter-foods.csv";

// ---- The folder every operation starts from ----

mw::FoodItemRecord food(const std::string& name, const std::string& unit, const std::string& size,
                        const std::string& calories, const std::string& sodium) {
  mw::FoodItemRecord r;
  for (mw::Field f : mw::FoodNutrientFields) r.set(f, " 0");
  r.set(mw::FoodItemRecord::ItemName, name);
  r.set(mw::FoodItemRecord::ServingUnit, unit);
  r.set(mw::FoodItemRecord::ServingSize, size);
  r.set(mw::FoodItemRecord::Calories, calories);
  r.set(mw::FoodItemRecord::Sodium, sodium);
  r.set(mw::FoodItemRecord::Protein, " 3");
  return r;
}

std::string meal(const std::string& date, const std::string& name, int calories) {
  mw::MealRecord r;
  r.set(mw::MealRecord::MealDate, date);
  r.set(mw::MealRecord::ItemName, name);
  r.set(mw::MealRecord::ServingUnit, "cup");
  r.set(mw::MealRecord::ServingSize, " 1");
  r.set(mw::MealRecord::Amount, "2");
  r.set(mw::MealRecord::Calories, " " + std::to_string(calories));
  r.set(mw::MealRecord::Sodium, " 40");
  r.set(mw::MealRecord::Niacin, " 4.5");
  return r.bytes();
}

void writeBank(const std::string& dataSet, const std::vector<mw::FoodItemRecord>& items) {
  std::string hfl, dsc;
  for (const auto& item : items) {
    mw::FoodNameRecord n;
    n.set(mw::FoodNameRecord::ItemName, item.get(mw::FoodItemRecord::ItemName));
    hfl += item.bytes();
    dsc += n.bytes();
  }
  mw::writeFileAtomic(mw::foodItemFile(dataSet), hfl);
  mw::writeFileAtomic(mw::foodNameFile(dataSet), dsc);
}

// Two listed data sets: "diet" (current, five foods, seven meal lines over
// three dates out of order, two of them CHEESE lines alike in their first
// 15 characters) and "other" (two foods, one line).
void setupUsual() {
  writeBank("diet",
            {food("APPLE", "medium", "1", " 80", " 1"), food("BREAD", "slice", "1", " 70", " 130"),
             food("CHEESE, CHEDDAR MILD", "oz", "1", " 110", " 180"),
             food("CHEESE, CHEDDAR SHARP", "oz", "1", " 115", " 185"), food("MILK", "cup", "1", " 150", " 120")});
  mw::writeFileAtomic("diet.mfl", meal("03/02/94", "CHEESE, CHEDDAR SHARP", 230) + meal("01/15/94", "MILK", 300) +
                                      meal("03/02/94", "CHEESE, CHEDDAR MILD", 220) + meal("12/31/93", "BREAD", 140) +
                                      meal("01/15/94", "APPLE", 160) + meal("03/02/94", "BREAD", 70) +
                                      meal("12/31/93", "MILK", 150));
  writeBank("other", {food("EGG", "each", "1", " 75", " 60"), food("RICE", "cup", "1", " 200", " 2")});
  mw::writeFileAtomic("other.mfl", meal("02/02/94", "EGG", 150));
  mw::writeDataSetList(mw::DataSetList{{"diet", "other"}});
  mw::writeMasterDat("diet");
  mw::writeChk(0, 22);
  mw::writeDateTmp("03/02/94");
  mw::writeNotes("diet", {{"01/15/94", "ate out"}, {"03/02/94", "headache after lunch"}});
  mw::writeNotes("other", {{"02/02/94", "fine"}});
  mw::writeWeights("diet", mw::WeightLog{mw::WeightUnit::Kg, {{"01/15/94", 720}, {"03/02/94", 715}}});
  mw::writeWeights("other", mw::WeightLog{mw::WeightUnit::Lb, {{"02/02/94", 1600}}});
}

// The weights of diet with a damaged line among them.
void setupDamagedWeights() {
  setupUsual();
  mw::writeFileAtomic("diet.wgt", "unit kg\r\n01/15/94  72\r\n03/02/94  heavy\r\n");
}

// A data set without a weight log: the unit is asked before the first weight.
void setupNoWeights() {
  setupUsual();
  mw::deleteFile("diet.wgt");
}

// The notes of diet with a damaged line among them.
void setupDamagedNotes() {
  setupUsual();
  mw::writeFileAtomic("diet.nts", "01/15/94  ate out\r\nno date here\r\n03/02/94  headache after lunch\r\n");
}

// The usual folder with goals for diet.
void setupWithGoals() {
  setupUsual();
  mw::writeGoals("diet", mw::defaultGoals());
}

// The meal file of diet ending in 60 stray bytes, part of a record.
void setupStrayBytes() {
  setupUsual();
  mw::writeFileAtomic("diet.mfl", mw::readWholeFile("diet.mfl") + std::string(60, 'x'));
}

// The usual folder, and a recipe SOUP of diet (two cups of MILK, two
// servings): the last food of its bank.
void setupWithRecipe() {
  setupUsual();
  mw::FoodBank bank("diet");
  mw::RecipeBook book(bank);
  mw::Recipe soup;
  soup.name = "SOUP";
  soup.unit = "bowl";
  soup.servings = "2";
  soup.food = food("SOUP", "bowl", " 1", " 150", " 120");
  soup.ingredients.push_back({"2", bank.item(bank.findName("MILK"))});
  book.save(soup, "");
}

// ---- The operations ----

void runScreen(const std::function<void()>& screen) {
  try {
    screen();
  } catch (const mw::ScriptExhausted&) {
    // The keys are used up: the user stops here, with everything written.
  }
}

mw::SortPlatform noRam() {
  mw::SortPlatform p = mw::SortPlatform::system();
  p.ramDiskFolder = [] { return std::string(); };
  return p;
}

// The folder standing in for a memory-backed file system: beside the data
// folder, named after it, so that the check finds what a kill left there.
std::string ramFolder() { return fs::current_path().string() + ".ram"; }

mw::SortPlatform withRam() {
  mw::SortPlatform p = mw::SortPlatform::system();
  fs::create_directories(ramFolder());
  p.ramDiskFolder = [] { return ramFolder(); };
  p.sharesFileSystem = [](const std::string&, const std::string&) { return false; };
  return p;
}

// No room beside the meal file for the memory way's copy: the disk way.
mw::SortPlatform diskWay(mw::SortPlatform p) {
  auto real = p.freeSpace;
  p.freeSpace = [real](const std::string& f) { return f == "." ? std::uint64_t{0} : real(f); };
  return p;
}

void sortWith(const mw::SortPlatform& platform, bool answerYes) {
  mw::HeadlessConsole con;
  if (answerYes) con.type("y");
  bool sorted = false;
  runScreen([&] { mw::SORTFILE(con, "diet.mfl", 1, 8, 127, sorted, platform); });
}

void editor(const std::vector<std::string>& keys) {
  mw::DataSet dataSet("diet");
  mw::HeadlessConsole con;
  for (const auto& k : keys) con.press(k);
  con.press(key::Esc);
  runScreen([&] { mw::MealDayEditor(con, dataSet, "03/02/94"); });
}

// The note key on the meal-day screen of 03/02/94, then these keys.
void noteKeys(const std::string& typed, const std::vector<std::string>& keys) {
  mw::DataSet dataSet("diet");
  mw::HeadlessConsole con;
  con.type(typed);
  for (const auto& k : keys) con.press(k);
  con.press(key::Esc);
  runScreen([&] { mw::MealEntry(con, dataSet, "03/02/94"); });
}

void weightScreen(const std::vector<std::string>& keys) {
  mw::HeadlessConsole con;
  for (const auto& k : keys) con.press(k);
  con.press(key::Esc);
  mw::DataSet dataSet("diet");
  runScreen([&] { mw::WeightScreen(con, dataSet); });
}

void foodScreen(const std::vector<std::string>& keys) {
  mw::DataSet dataSet("diet");
  mw::HeadlessConsole con;
  for (const auto& k : keys) con.press(k);
  runScreen([&] { mw::FoodBankScreen(con, dataSet); });
}

void startScreens(const std::vector<std::string>& keys) {
  mw::HeadlessConsole con;
  for (const auto& k : keys) con.press(k);
  runScreen([&] { mw::RunStartScreens(con, StarterFoods); });
}

std::vector<std::string> keysOf(const std::string& typed) {
  std::vector<std::string> out;
  for (char c : typed) out.emplace_back(1, c);
  return out;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Operation {
  std::function<void()> setup;
  std::function<void()> run;
  // Not one of the suite's own: a rewrite made unsafe on purpose, which the
  // sweep must find wrong (it is not listed).
  bool unsafe = false;
};

// The meal file rewritten in place, as the suite must never do: truncated,
// then written in two halves.
void tornRewrite() {
  std::string bytes = mw::readWholeFile("diet.mfl");
  bytes = bytes.substr(bytes.size() - 127) + bytes.substr(0, bytes.size() - 127);
  std::ofstream out("diet.mfl", std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2)).flush();
  out.write(bytes.data() + bytes.size() / 2, static_cast<std::streamsize>(bytes.size() - bytes.size() / 2)).flush();
}

const std::map<std::string, Operation>& operations() {
  static const std::map<std::string, Operation> ops = {
      // Ins, "MI" finds MILK, Enter through the list and the serving, amount 2.
      {"add-line",
       {setupUsual,
        [] {
          mw::DataSet dataSet("diet");
          mw::HeadlessConsole con;
          con.press(key::Ins).type("MI").press(key::Enter).press(key::Enter).press(key::Enter);
          con.type("2").press(key::Enter).press(key::Esc);
          runScreen([&] { mw::MealEntry(con, dataSet, mw::readDateTmp()); });
        }}},
      {"sort-memory", {setupUsual, [] { sortWith(noRam(), false); }}},
      {"sort-disk", {setupUsual, [] { sortWith(diskWay(noRam()), true); }}},
      {"sort-ramdisk", {setupUsual, [] { sortWith(diskWay(withRam()), true); }}},
      {"delete-date",
       {setupUsual,
        [] {
          mw::DataSet dataSet("diet");
          mw::HeadlessConsole con;
          con.type("03/02/94");
          runScreen([&] { mw::DeleteDate(con, dataSet); });
        }}},
      // Line 1 of 03/02/94 is CHEESE, CHEDDAR SHARP.
      {"delete-line",
       {setupUsual,
        [] {
          editor({key::Ins, "2", "1"});
        }}},
      {"rescale",
       {setupUsual,
        [] {
          editor({key::Ins, "3", "1", "3", key::Enter});
        }}},
      {"food-add",
       {setupUsual,
        [] {
          std::vector<std::string> keys = {key::Ins};
          keys = keys + keysOf("BAGEL") + std::vector<std::string>{key::Enter} + keysOf("each") +
                 std::vector<std::string>{key::Enter} + keysOf("1");
          for (const char* v : {"245", "1", "0", "430", "2", "6", "10", "48", "0", "0", "8", "16", "30", "20"})
            keys = keys + std::vector<std::string>{key::Enter} + keysOf(v);
          foodScreen(keys + std::vector<std::string>{key::Enter});
        }}},
      // BREAD's calories become 275.
      {"food-change",
       {setupUsual,
        [] {
          foodScreen(std::vector<std::string>{key::Down, key::Enter, key::Down, key::Down, key::Down} + keysOf("275") +
                     std::vector<std::string>{key::F10});
        }}},
      {"food-remove",
       {setupUsual,
        [] {
          foodScreen({key::Down, key::Del, "Y"});
        }}},
      // The lines of 03/02/94 copied to 04/01/94 (Y), then no sort.
      {"copy-date",
       {setupUsual,
        [] {
          mw::HeadlessConsole con;
          con.type("030294").type("040194").type("Y").press(key::Enter).type("N");
          mw::DataSet dataSet("diet");
          runScreen([&] { mw::CopyMealDate(con, dataSet, noRam()); });
        }}},
      // The recipe SOUP, last in the food bank, removed with its food.
      {"recipe-remove", {setupWithRecipe, [] { foodScreen({key::End, key::Del, "Y"}); }}},
      // SOUP opened again (Enter on it) and saved for 4 servings: 75 calories each.
      {"recipe-save", {setupWithRecipe, [] { foodScreen({key::End, key::Enter, key::Down, key::Down, "4", key::F10}); }}},
      // "new" is added and made current, with the food bank of list number 1 (diet).
      {"new-data-set", {setupUsual, [] { startScreens(std::vector<std::string>{key::Ins} + keysOf("new\rY1")); }}},
      // List number 2 (other) is deleted, then the menu is launched.
      {"delete-data-set",
       {setupUsual,
        [] {
          startScreens(std::vector<std::string>{key::Del} + keysOf("2Y") + std::vector<std::string>{key::Enter});
        }}},
      // The current data set (diet, list number 1) is deleted: master.dat names other first.
      {"delete-current-data-set",
       {setupUsual,
        [] {
          startScreens(std::vector<std::string>{key::Del} + keysOf("1Y") + std::vector<std::string>{key::Enter});
        }}},
      // List number 2 is chosen: master.dat names other.
      {"choose-data-set", {setupUsual, [] { startScreens({"2"}); }}},
      // The first start in an empty folder: the sample food bank, the list and master.dat.
      {"first-run", {[] {}, [] { startScreens({key::Enter}); }}},
      // The note of 03/02/94 changed, removed (F1 blanks the field), and one
      // written after the damaged line was dropped.
      {"note-change", {setupUsual, [] { noteKeys("Nate out", {key::Enter}); }}},
      {"note-remove",
       {setupUsual,
        [] {
          noteKeys("N", {key::F1, key::Enter});
        }}},
      {"note-drop-damaged", {setupDamagedNotes, [] { noteKeys("NYfine", {key::Enter}); }}},
      // 03/03/94 weighs 71.5; the first weight of a new log (in lb); the
      // newest weight removed; the damaged line dropped.
      {"weight-add", {setupUsual, [] { weightScreen(std::vector<std::string>{key::Ins} + keysOf("03039471.5\r")); }}},
      {"weight-first",
       {setupNoWeights, [] { weightScreen(std::vector<std::string>{key::Ins} + keysOf("L030394160\r")); }}},
      {"weight-remove", {setupUsual, [] { weightScreen({key::Del, "Y"}); }}},
      {"weight-drop-damaged", {setupDamagedWeights, [] { weightScreen({"Y"}); }}},
      // Calories of the goals become 2200.
      {"goals-save",
       {setupWithGoals,
        [] {
          mw::DataSet dataSet("diet");
          mw::HeadlessConsole con;
          con.type("2200").press(key::F10);
          runScreen([&] { mw::GoalsFormScreen(con, dataSet); });
        }}},
      // Y keeps the stray bytes in diet.mfl.partial and cuts the meal file.
      {"stray-bytes-aside",
       {setupStrayBytes,
        [] {
          mw::DataSet dataSet("diet");
          mw::HeadlessConsole con;
          con.press("y").press("x");
          runScreen([&] { mw::OfferStrayBytesAside(con, dataSet); });
        }}},
      {"torn-rewrite", {setupUsual, tornRewrite, true}},
  };
  return ops;
}

// ---- What each finished operation must have done ----

// The meal file's lines as "date name", names without their padding.
// Read without opening it as a record file, which would make a missing one.
std::vector<mw::MealRecord> mealRecords(const std::string& file) {
  const std::string bytes = mw::fileExists(file) ? mw::readWholeFile(file) : std::string();
  std::vector<mw::MealRecord> out;
  for (std::size_t at = 0; at + mw::MealRecord::Length <= bytes.size(); at += mw::MealRecord::Length)
    out.emplace_back(bytes.substr(at, mw::MealRecord::Length));
  return out;
}

std::vector<std::string> mealLines(const std::string& file) {
  std::vector<std::string> out;
  for (const auto& r : mealRecords(file))
    out.push_back(r.get(mw::MealRecord::MealDate) + " " + mw::stripBlanks(r.get(mw::MealRecord::ItemName)));
  return out;
}

bool holds(const std::vector<std::string>& v, const std::string& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

std::vector<std::string> foodNames(const std::string& dataSet) {
  mw::FoodBank bank(dataSet);
  std::vector<std::string> out;
  for (long n = 1; n <= bank.count(); ++n) out.push_back(bank.name(n));
  return out;
}

// The keys drive screens that other work may change; this says whether the
// undisturbed run still does the operation it is named after ("" when so).
std::string outcomeFault(const std::string& op) {
  const std::vector<std::string> meals = mealLines("diet.mfl");
  const std::vector<std::string> list = mw::readDataSetList().names;
  const std::string current = mw::readMasterDatUnchecked();
  if (op == "add-line")
    return meals.size() == 8 && meals.back() == "03/02/94 MILK" ? "" : "no MILK line added for 03/02/94";
  if (op.starts_with("sort-")) {
    for (std::size_t i = 1; i < meals.size(); ++i)
      if (mw::mealDateKey(std::string_view(meals[i]).substr(0, 8)) <
          mw::mealDateKey(std::string_view(meals[i - 1]).substr(0, 8)))
        return "the meal file is not in date order";
    return meals.size() == 7 ? "" : "the sort lost lines";
  }
  if (op == "delete-date") {
    for (const auto& m : meals)
      if (m.starts_with("03/02/94")) return "03/02/94 still has lines";
    return meals.size() == 4 ? "" : "other dates lost lines";
  }
  if (op == "delete-line")
    return !holds(meals, "03/02/94 CHEESE, CHEDDAR SHARP") && holds(meals, "03/02/94 BREAD") ? ""
                                                                                             : "line 1 not deleted";
  if (op == "rescale") {
    const auto records = mealRecords("diet.mfl");
    return !records.empty() && mw::stripBlanks(records.front().get(mw::MealRecord::Amount)) == "3"
               ? ""
               : "line 1 does not hold the new amount";
  }
  const mw::DayNotes notes = mw::readNotes("diet").notes;
  if (op == "note-change")
    return notes == mw::DayNotes{{"01/15/94", "ate out"}, {"03/02/94", "ate out"}} ? "" : "the note is not changed";
  if (op == "note-remove") return notes == mw::DayNotes{{"01/15/94", "ate out"}} ? "" : "the note is not removed";
  if (op == "note-drop-damaged")
    return notes == mw::DayNotes{{"01/15/94", "ate out"}, {"03/02/94", "fine"}} && mw::fileExists("diet.nts.bad")
               ? ""
               : "the damaged line was not dropped with a copy kept";
  const mw::WeightLog weights = mw::readWeights("diet").log;
  if (op == "weight-add")
    return weights == mw::WeightLog{mw::WeightUnit::Kg, {{"01/15/94", 720}, {"03/02/94", 715}, {"03/03/94", 715}}}
               ? ""
               : "03/03/94 has no weight";
  if (op == "weight-first")
    return weights == mw::WeightLog{mw::WeightUnit::Lb, {{"03/03/94", 1600}}} ? "" : "no first weight in lb";
  if (op == "weight-remove")
    return weights == mw::WeightLog{mw::WeightUnit::Kg, {{"01/15/94", 720}}} ? "" : "the newest weight is not removed";
  if (op == "weight-drop-damaged")
    return weights == mw::WeightLog{mw::WeightUnit::Kg, {{"01/15/94", 720}}} && mw::fileExists("diet.wgt.bad")
               ? ""
               : "the damaged line was not dropped with a copy kept";
  if (op == "goals-save")
    return mw::readGoals("diet").goals.amount[mw::Calories] == 2200.0 ? "" : "the calories goal is not 2200";
  if (op == "stray-bytes-aside")
    return meals.size() == 7 && mw::fileSize("diet.mfl") == 7 * 127 && mw::fileSize("diet.mfl.partial") == 60
               ? ""
               : "the stray bytes were not set aside";
  if (op == "food-add") return holds(foodNames("diet"), "BAGEL") ? "" : "BAGEL not added";
  if (op == "food-change") {
    mw::FoodBank bank("diet");
    const long n = bank.findName("BREAD");
    return n > 0 && mw::stripBlanks(bank.item(n).get(mw::FoodItemRecord::Calories)) == "275" ? "" : "BREAD not changed";
  }
  if (op == "food-remove") return !holds(foodNames("diet"), "BREAD") ? "" : "BREAD not removed";
  if (op == "copy-date") {
    int copied = 0;
    for (const auto& m : meals) copied += m.starts_with("04/01/94");
    return meals.size() == 10 && copied == 3 ? "" : "the three lines of 03/02/94 not copied to 04/01/94";
  }
  if (op == "recipe-save") {
    mw::FoodBank bank("diet");
    const long n = bank.findName("SOUP");
    const mw::RecipeBook book(bank);
    return n > 0 && mw::stripBlanks(bank.item(n).get(mw::FoodItemRecord::Calories)) == "75" &&
                   book.recipes().size() == 1 && book.recipes()[0].servings == "4"
               ? ""
               : "SOUP not saved for 4 servings";
  }
  if (op == "recipe-remove") {
    mw::FoodBank bank("diet");
    return !holds(foodNames("diet"), "SOUP") && mw::RecipeBook(bank).recipes().empty() ? "" : "SOUP not removed";
  }
  if (op == "new-data-set")
    return holds(list, "new") && current == "new" && foodNames("new") == foodNames("diet") ? ""
                                                                                           : "new not made from diet";
  if (op == "delete-data-set") return list == std::vector<std::string>{"diet"} ? "" : "other not deleted";
  if (op == "delete-current-data-set")
    return list == std::vector<std::string>{"other"} && current == "other" ? "" : "diet not deleted";
  if (op == "choose-data-set") return current == "other" ? "" : "other not chosen";
  if (op == "first-run") return list == std::vector<std::string>{"sample"} && current == "sample" ? "" : "no sample";
  return "";
}

// ---- The check ----

struct Folder {
  fs::path path;
  std::string bytes(const std::string& name) const {
    fs::path p = path / name;
    return fs::exists(p) ? mw::readWholeFile(p.string()) : std::string("<missing>");
  }
};

// The files whose content is the user's: the data sets' files, the list,
// master.dat and the hand-off files. Any other file is the programs' own
// (a sort's copy, a rewrite's temporary file, a lock): it is not compared,
// and one that the finished operation does not leave is a leftover.
bool isDataFile(const std::string& name) {
  for (const char* ext : {".mfl", ".mfl.partial", ".hfl", ".dsc", ".rcp", ".gol", ".nts", ".nts.bad", ".wgt", ".wgt.bad"})
    if (name.ends_with(ext) && name.size() > 4 && name[0] != '.') return true;
  return name == mw::ListFile || name == mw::MasterFile || name == mw::ChkFile || name == mw::DateFile;
}

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
  return out;
}

// Meal entry on a copy of the folder as the kill left it, before anything
// repairs it: MILK, found by its letters, is picked with Enter; the line
// stored must be MILK, whatever the food-bank files hold.
void checkMealEntryStoresThePickedFood(const fs::path& here, std::vector<std::string>& faults) {
  mw::DataSet dataSet("diet");
  if (!fs::exists(here / "diet.hfl") || !fs::exists(here / "date.tmp")) return;
  // A meal file with stray bytes (as before their setting aside) is refused
  // by meal entry until they are set aside: there is no line to store.
  if (mw::fileSize("diet.mfl") % mw::MealRecord::Length != 0) return;
  const fs::path probe = here.string() + ".probe";
  fs::remove_all(probe);
  fs::copy(here, probe, fs::copy_options::recursive);
  fs::current_path(probe);
  const long before = mw::RecordFile("diet.mfl", mw::MealRecord::Length).count();
  mw::HeadlessConsole con;
  con.press(key::Ins).type("MILK").press(key::Enter).press(key::Enter).press(key::Enter);
  con.type("1").press(key::Enter).press(key::Esc);
  try {
    runScreen([&] { mw::MealEntry(con, dataSet, mw::readDateTmp()); });
    mw::RecordFile meals("diet.mfl", mw::MealRecord::Length);
    if (meals.count() == before + 1) {
      const std::string name = mw::stripBlanks(mw::MealRecord(meals.read(meals.count())).get(mw::MealRecord::ItemName));
      if (name != "MILK") faults.push_back("meal entry picked MILK and stored " + name);
    }
  } catch (const mw::Error& e) {
    faults.push_back("meal entry fails: error " + std::to_string(e.number()));
  }
  fs::current_path(here);
  fs::remove_all(probe);
}

// filedata.lst and master.dat read, and master.dat names a listed data set
// (or none). Returns the names listed.
std::vector<std::string> readListAndCurrent(const std::string& when, std::vector<std::string>& faults) {
  std::vector<std::string> listed;
  try {
    listed = mw::readDataSetList().names;
  } catch (const mw::Error& e) {
    faults.push_back(when + "filedata.lst does not read: error " + std::to_string(e.number()));
    return listed;
  }
  try {
    const std::string current = mw::readMasterDatUnchecked();
    if (!current.empty() && mw::FindDataSet(mw::DataSetList{listed}, current) == 0)
      faults.push_back(when + "master.dat names \"" + current + "\", which is not listed");
  } catch (const mw::Error& e) {
    faults.push_back(when + "master.dat does not read: error " + std::to_string(e.number()));
  }
  return listed;
}

// The files that change together of one version: both as before, or both
// as after (a file the operation did not change is either): each food
// bank's two, and a meal file with the stray bytes set aside from it.
void checkGroupsOfOneVersion(const fs::path& before, const fs::path& after, std::vector<std::string>& faults) {
  const Folder was{before}, will{after}, now{fs::current_path()};
  std::set<std::string> names = namesIn(before);
  for (const auto& n : namesIn(fs::current_path())) names.insert(n);
  const auto version = [&](const std::string& file) {
    const std::string bytes = now.bytes(file);
    const bool old = bytes == was.bytes(file), fresh = bytes == will.bytes(file);
    return old && !fresh ? 'b' : fresh && !old ? 'a' : '?';
  };
  for (const std::string& name : names) {
    if (name[0] == '.') continue;
    std::string partner;
    if (name.ends_with(".hfl")) partner = name.substr(0, name.size() - 4) + ".dsc";
    if (name.ends_with(".mfl")) partner = name + ".partial";
    if (partner.empty()) continue;
    const char one = version(name), other = version(partner);
    if (one != '?' && other != '?' && one != other) faults.push_back(name + " and " + partner + " are of two versions");
  }
}

int check(const fs::path& before, const fs::path& after) {
  std::vector<std::string> faults, scratch;
  const fs::path here = fs::current_path();
  // The next start first finishes a change cut short and removes what the
  // killed run left.
  try {
    (void)mw::RemoveDeadLeftovers(fs::exists(ramFolder()) ? ramFolder() : std::string(), mw::processId());
  } catch (const mw::Error& e) {
    faults.push_back("the recovery fails: error " + std::to_string(e.number()));
  }
  checkGroupsOfOneVersion(before, after, faults);
  checkMealEntryStoresThePickedFood(here, faults);

  // The next start reads the list, master.dat and every listed food bank,
  // which repairs a .dsc left behind its .hfl, and the food bank's next open
  // finishes a recipe change cut short. (Without a list mwstart makes
  // the first run, checked once it has started.)
  std::vector<std::string> listed;
  if (mw::fileExists(mw::ListFile)) listed = readListAndCurrent("", faults);
  for (const std::string& ds : listed) {
    try {
      mw::FoodBank bank(ds);
      mw::RecipeBook book(bank);
      if (!book.droppedChange().empty()) faults.push_back("a recipe change of " + ds + " was dropped, not finished");
      // Each recipe's food is in the food bank with the recipe's values.
      for (const mw::Recipe& r : book.recipes()) {
        const long n = bank.findName(r.name);
        bool same = n != 0;
        for (mw::Field f : mw::FoodNutrientFields) same = same && bank.item(n).get(f) == r.food.get(f);
        if (!same) faults.push_back("the recipe " + r.name + " of " + ds + " disagrees with its food");
      }
    } catch (const mw::Error& e) {
      faults.push_back("food bank " + ds + " does not open: error " + std::to_string(e.number()));
    }
  }

  // Every file is then as it was before or as it is after, whole.
  const Folder was{before}, will{after}, now{here};
  std::set<std::string> names = namesIn(before);
  for (const auto& n : namesIn(after)) names.insert(n);
  for (const auto& n : namesIn(here)) names.insert(n);
  for (const std::string& name : names) {
    // Meal entry writes the day totals afresh from the meal file each time it
    // starts, so any totals it held when killed are never read again.
    if (name == mw::TotalFile) {
      try {
        if (mw::fileExists(name)) (void)mw::readTotalTmp();
      } catch (const mw::Error& e) {
        faults.push_back("total.tmp does not read: error " + std::to_string(e.number()));
      }
      continue;
    }
    if (!isDataFile(name)) {
      if (fs::exists(here / name) && !fs::exists(after / name)) scratch.push_back(name);
      continue;
    }
    const std::string bytes = now.bytes(name);
    if (bytes == was.bytes(name) || bytes == will.bytes(name)) continue;
    std::string what = bytes == "<missing>" ? "missing" : std::to_string(bytes.size()) + " bytes";
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".mfl") == 0 && bytes.size() % 127 != 0)
      what += ", not whole records";
    faults.push_back(name + " is neither as before nor as after (" + what + ")");
  }

  // Last, mwstart starts as it would next (it may add files of its own),
  // and leaves a list and a current data set that agree.
  try {
    mw::HeadlessConsole con;
    runScreen([&] { mw::RunStartScreens(con, StarterFoods); });
    readListAndCurrent("after the next start: ", faults);
  } catch (const mw::Error& e) {
    faults.push_back("the next start fails: error " + std::to_string(e.number()));
  }

  if (fs::exists(ramFolder()))
    for (const auto& n : namesIn(ramFolder())) scratch.push_back("ram disk: " + n);

  for (const auto& f : faults) std::cout << "wrong: " << f << "\n";
  for (const auto& s : scratch) std::cout << "left: " << s << "\n";
  if (!faults.empty()) return 1;
  return scratch.empty() ? 0 : 2;
}

int usage() {
  std::cerr << "usage: crash_driver list | setup OP | run OP | verify OP | check OP BEFORE AFTER\n";
  return 64;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string mode = argv[1];
  if (mode == "list") {
    for (const auto& [name, op] : operations())
      if (!op.unsafe) std::cout << name << "\n";
    return 0;
  }
  if (argc < 3 || !operations().count(argv[2])) return usage();
  const Operation& op = operations().at(argv[2]);
  try {
    if (mode == "setup") {
      op.setup();
      return 0;
    }
    if (mode == "run") {
      op.run();
      return 0;
    }
    if (mode == "verify") {
      const std::string fault = outcomeFault(argv[2]);
      if (fault.empty()) return 0;
      std::cout << argv[2] << ": " << fault << "\n";
      return 1;
    }
    if (mode == "check" && argc == 5) return check(fs::absolute(argv[3]), fs::absolute(argv[4]));
  } catch (const mw::Error& e) {
    std::cerr << mode << " " << argv[2] << ": error " << e.number() << " " << e.detail() << "\n";
    return 3;
  }
  return usage();
}
