/*
 * Plays the part of a second machine that changes a file after this program has read it, and
 * checks that the stale copy is not written over the new one. The first tests take mw::FileAsRead
 * alone: it notes a file as seen, or as missing, and later tells whether it still is. The others
 * go through the meal file, food bank, recipe book and goals, in the order read, replace, then
 * write. A meal append goes on in the new file, while writes built on the old content are refused
 * with PathAccess and leave the files as the other side made them.
 */
#include "store/file_as_read.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/error.h"
#include "store/files.h"
#include "store/food_bank.h"
#include "store/goals.h"
#include "store/meal_file.h"
#include "store/recipe_book.h"
#include "support/changed_elsewhere.h"
#include "support/error_of.h"

namespace {

using mwtest::errorOf;
using mwtest::replaceElsewhere;
using mwtest::TempFolder;

// Lets the file's time grow old before it is noted, so that a later write cannot carry the same
// one. The cases that skip this wait check the situation where the time alone cannot decide.
void letTheStampSettle() { std::this_thread::sleep_for(std::chrono::milliseconds(150)); }

// The number goes into the item name, so a comparison of file content shows which records survived
// and in which order.
std::string meal(int k) {
  mw::MealRecord r;
  r.set(mw::MealRecord::MealDate, "03/03/94");
  r.set(mw::MealRecord::ItemName, "Food " + std::to_string(k));
  return r.bytes();
}

TEST(FileAsRead, TellsEveryChangeFromTheFileAsSeen) {
  TempFolder tmp;
  struct Case {
    const char* what;
    bool settle;  // the stamp is trusted alone
    std::function<void()> change;
    bool changed;
  };
  const Case cases[] = {
      {"untouched", true, [] {}, false},
      {"untouched, seen at once", false, [] {}, false},
      {"replaced by rename, same bytes", true, [] { replaceElsewhere("f.txt", "abcdef"); }, true},
      {"replaced by rename, other bytes", false, [] { replaceElsewhere("f.txt", "abcxyz"); }, true},
      {"written in place, same size, at once", false, [] { TempFolder::write("f.txt", "abcxyz"); }, true},
      {"removed", true, [] { mw::deleteFile("f.txt"); }, true},
  };
  for (const Case& c : cases) {
    // Written anew for each case, since the case before may have replaced or removed the file.
    TempFolder::write("f.txt", "abcdef");
    mw::FileAsRead asRead("f.txt");
    EXPECT_FALSE(asRead.changed()) << "never seen";
    if (c.settle) letTheStampSettle();
    // seen takes the content too. In the case written in place at once, "abcxyz" is as long as
    // "abcdef" and may bear the same time, so the bytes have to tell them apart.
    asRead.seen(TempFolder::read("f.txt"));
    c.change();
    EXPECT_EQ(asRead.changed(), c.changed) << c.what;
    EXPECT_EQ(errorOf([&] { asRead.check(); }), c.changed ? mw::err::PathAccess : 0) << c.what;
  }
  mw::FileAsRead missing("new.txt");
  // Being absent is a state that can be noted as well; the file counts as changed once it appears.
  missing.seenMissing();
  EXPECT_FALSE(missing.changed());
  TempFolder::write("new.txt", "x");
  EXPECT_TRUE(missing.changed()) << "a file made since";
}

TEST(FileAsRead, TheRefusalNamesTheFile) {
  // Caught by hand because the note is compared as well as the number; FAIL ends the test if
  // nothing is raised.
  try {
    mw::raiseChangedElsewhere("diet.gol");
    FAIL();
  } catch (const mw::Error& e) {
    EXPECT_EQ(e.number(), mw::err::PathAccess);
    EXPECT_EQ(e.note(), "diet.gol changed on another machine\nsince it was read here. Nothing was written.");
  }
}

TEST(MealFileElsewhere, AnAppendLandsInTheNewFileAfterItsLastRecord) {
  TempFolder tmp;
  TempFolder::write("diet.mfl", meal(1) + meal(2));
  mw::MealFile meals("diet.mfl");
  meals.refresh();
  // The other machine's version: one line more, one of ours gone.
  replaceElsewhere("diet.mfl", meal(1) + meal(3) + meal(4));
  // The count read before the replacement was 2. Appending by it would write record 3 and destroy
  // meal(4), so the place has to come from the new file, where the line becomes record 4.
  meals.append(meal(5));
  EXPECT_EQ(TempFolder::read("diet.mfl"), meal(1) + meal(3) + meal(4) + meal(5));
  EXPECT_EQ(meals.count(), 4);
}

TEST(MealFileElsewhere, ARewriteOfBytesReadBeforeTheChangeWritesNothing) {
  TempFolder tmp;
  TempFolder::write("diet.mfl", meal(1) + meal(2));
  mw::MealFile meals("diet.mfl");
  meals.refresh();
  const std::uint64_t listed = meals.generation();
  replaceElsewhere("diet.mfl", meal(1) + meal(2) + meal(3));
  // Unlike an append, a rewrite puts its bytes in place of the whole file, so going on here would
  // lose the other side's meal(3).
  EXPECT_EQ(errorOf([&] { meals.rewrite(meal(2)); }), mw::err::PathAccess);
  EXPECT_EQ(TempFolder::read("diet.mfl"), meal(1) + meal(2) + meal(3));
  // A generation taken before the change no longer holds, so positions listed under it must not be
  // used. No explicit refresh follows: the calls up to here have already brought the file in
  // again.
  EXPECT_FALSE(meals.unchangedSince(listed));
  // Read again, the rewrite goes on.
  meals.rewrite(meal(3));
  EXPECT_EQ(TempFolder::read("diet.mfl"), meal(3));
  EXPECT_TRUE(meals.unchangedSince(meals.generation()));
}

mw::FoodItemRecord food(const std::string& name) {
  mw::FoodItemRecord f;
  f.set(mw::FoodItemRecord::ItemName, name);
  f.set(mw::FoodItemRecord::ServingUnit, "cup");
  f.set(mw::FoodItemRecord::ServingSize, " 1");
  return f;
}

TEST(FoodBankElsewhere, EveryChangeOfAReplacedFoodBankIsRefusedWholeAndItsOwnSavesGoOn) {
  TempFolder tmp;
  {
    mw::FoodBank bank("diet");
    bank.add(food("Apple"));
    bank.add(food("Bread"));
    // Each save has to renew what the bank noted about its files; otherwise the second add would
    // already be refused as a change from elsewhere.
    EXPECT_FALSE(bank.changedElsewhere()) << "its own saves";
  }
  mw::FoodBank other("diet");
  other.add(food("Cheese"));  // stands for the other machine
  const std::string hfl = TempFolder::read("diet.hfl"), dsc = TempFolder::read("diet.dsc");

  // The ways to write the bank: one food added, several added, one replaced, one removed, and a
  // bare save with no edit before it.
  const std::function<void(mw::FoodBank&)> changes[] = {
      [](mw::FoodBank& b) { b.add(food("Dates")); },
      [](mw::FoodBank& b) {
        b.addAll({food("Dates"), food("Eggs")});
      },
      [](mw::FoodBank& b) { b.replace(1, food("Apricot")); },
      [](mw::FoodBank& b) { b.remove(1); },
      [](mw::FoodBank& b) { b.save(); },
  };
  for (const auto& change : changes) {
    // A fresh bank for each change, opened before the replacement so that what it has read is out
    // of date.
    mw::FoodBank bank("diet");
    replaceElsewhere("diet.hfl", hfl);  // the same foods, a new file
    EXPECT_TRUE(bank.changedElsewhere());
    EXPECT_EQ(errorOf([&] { change(bank); }), mw::err::PathAccess);
    // The check has to come before the list in memory is touched: an add that failed later would
    // leave 4 foods, addAll 5 and a removal 2.
    EXPECT_EQ(bank.count(), 3) << "nothing changed in memory either";
    EXPECT_EQ(TempFolder::read("diet.hfl"), hfl);
    EXPECT_EQ(TempFolder::read("diet.dsc"), dsc);
  }
}

TEST(RecipeBookElsewhere, ASaveOrRemovalAfterEitherFileChangedWritesNothing) {
  TempFolder tmp;
  {
    mw::FoodBank bank("diet");
    bank.add(food("Apple"));
    mw::RecipeBook book(bank);
    mw::Recipe r;
    r.name = "Pie";
    r.unit = "slice";
    r.servings = "8";
    r.food = food("Pie");
    book.save(r, "");
    EXPECT_FALSE(book.changedElsewhere());
  }
  const std::string rcp = TempFolder::read("diet.rcp"), hfl = TempFolder::read("diet.hfl");
  for (const std::string file : {"diet.rcp", "diet.hfl"}) {
    mw::FoodBank bank("diet");
    mw::RecipeBook book(bank);
    // The file is replaced by its own content, so the refusal rests on it being another file and
    // not on different bytes.
    replaceElsewhere(file, TempFolder::read(file));
    EXPECT_TRUE(book.changedElsewhere()) << file;
    mw::Recipe r = book.recipes().front();
    r.servings = "4";
    EXPECT_EQ(errorOf([&] { book.save(r, "Pie"); }), mw::err::PathAccess) << file;
    EXPECT_EQ(errorOf([&] { book.remove("Pie"); }), mw::err::PathAccess) << file;
    // Both files are compared whichever one was replaced: the refusal must come before the first
    // write to either, or recipe and food would no longer match.
    EXPECT_EQ(TempFolder::read("diet.rcp"), rcp) << "no pending row either";
    EXPECT_EQ(TempFolder::read("diet.hfl"), hfl);
  }
}

TEST(GoalsElsewhere, AWriteAfterTheFileChangedIsRefused) {
  TempFolder tmp;
  mw::writeGoals("diet", mw::defaultGoals());
  const mw::GoalsRead read = mw::readGoals("diet");
  mw::Goals theirs = mw::defaultGoals();
  theirs.amount[mw::Calories] = 1800;
  replaceElsewhere("diet.gol", mw::goalsText(theirs));
  // The third argument tells which reading the new goals are based on. This one dates from before
  // the replacement, so the 1800 calories of the other side stay.
  EXPECT_EQ(errorOf([&] { mw::writeGoals("diet", mw::defaultGoals(), read); }), mw::err::PathAccess);
  EXPECT_EQ(TempFolder::read("diet.gol"), mw::goalsText(theirs));
  // With a reading taken now the same write goes through, even though it replaces the other side's
  // goals.
  mw::writeGoals("diet", mw::defaultGoals(), mw::readGoals("diet"));
  EXPECT_EQ(TempFolder::read("diet.gol"), mw::goalsText(mw::defaultGoals()));
}

}  // namespace
