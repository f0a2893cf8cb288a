#include "store/meal_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "base/error.h"
#include "store/data_set.h"
#include "store/files.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

namespace {

using mwtest::errorOf;
using mwtest::TempFolder;

const std::string Name = "diet.mfl";

// A record whose every byte tells it from the others: the date and the name
// carry `k`.
std::string record(int k, const std::string& date = "03/03/94") {
  mw::MealRecord r;
  r.set(mw::MealRecord::MealDate, date);
  r.set(mw::MealRecord::ItemName, "Food " + std::to_string(k));
  r.set(mw::MealRecord::Calories, " " + std::to_string(k));
  return r.bytes();
}

std::string records(std::initializer_list<int> ks) {
  std::string bytes;
  for (int k : ks) bytes += record(k);
  return bytes;
}

// Longer than the step within which the owner does not trust a stamp.
void letTheStampSettle() { std::this_thread::sleep_for(std::chrono::milliseconds(150)); }

TEST(MealFile, ServesTheWholeFileFromOneRead) {
  TempFolder tmp;
  TempFolder::write(Name, records({1, 2, 3}) + "a trailing part");
  mw::MealFile meals(Name);
  meals.refresh();
  EXPECT_EQ(meals.count(), 3);
  EXPECT_EQ(meals.bytes(2), record(2));
  EXPECT_EQ(meals.date(3), "03/03/94");
  EXPECT_EQ(meals.record(1).get(mw::MealRecord::ItemName).substr(0, 6), "Food 1");
  EXPECT_EQ(errorOf([&] { meals.bytes(0); }), mw::err::BadRecordNumber);
  EXPECT_EQ(errorOf([&] { meals.bytes(4); }), mw::err::InputPastEnd);
}

TEST(MealFile, FindDateStepsThroughTheRecordsOfOneDate) {
  TempFolder tmp;
  TempFolder::write(Name, record(1, "03/03/94") + record(2, "03/04/94") + record(3, "03/03/94") + "03/03/94");
  mw::MealFile meals(Name);
  meals.refresh();
  const struct {
    const char* date;
    long from, found;
  } cases[] = {
      {"03/03/94", 1, 1}, {"03/03/94", 2, 3}, {"03/03/94", 4, 0},  // a trailing part is no record
      {"03/04/94", 1, 2}, {"03/05/94", 1, 0}, {"03/03/9", 1, 0},  {"03/03/94 ", 1, 0}, {"03/03/94", -5, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(meals.findDate(c.date, c.from), c.found) << "'" << c.date << "' from " << c.from;
}

TEST(MealFile, AMissingFileIsCreatedEmpty) {
  TempFolder tmp;
  mw::MealFile meals(Name);
  EXPECT_EQ(meals.refresh().count(), 0);
  EXPECT_TRUE(mw::fileExists(Name));
}

TEST(MealFile, ARefreshSeesEveryChangeOfTheFile) {
  // Each change is made by someone else between two refreshes, right after
  // the first (within the clock step) or once its stamp has settled.
  const struct {
    const char* name;
    void (*change)();
  } changes[] = {
      {"appended", [] { mw::RecordFile(Name, 127).append(record(9)); }},
      {"renamed over, same size",
       [] {
         mw::writeFileAtomic(Name, records({7, 8}));
       }},
      {"written in place, same size", [] { mw::RecordFile(Name, 127).write(1, record(7)); }},
      {"cut short", [] { TempFolder::write(Name, record(5)); }},
  };
  for (bool settled : {false, true}) {
    for (const auto& c : changes) {
      TempFolder tmp;
      TempFolder::write(Name, records({1, 2}));
      mw::MealFile meals(Name);
      meals.refresh();
      if (settled) letTheStampSettle();
      c.change();
      EXPECT_EQ(meals.refresh().content(), TempFolder::read(Name)) << c.name << (settled ? ", settled" : "");
    }
  }
}

TEST(MealFile, AnUnchangedFileIsNotWorkedOutAgain) {
  TempFolder tmp;
  TempFolder::write(Name, records({1, 2}));
  mw::MealFile meals(Name);
  meals.refresh();
  const auto first = meals.generation();
  meals.refresh();  // too soon to trust the stamp: read again, but the same bytes
  EXPECT_EQ(meals.generation(), first);
  letTheStampSettle();
  meals.refresh();
  meals.refresh();
  EXPECT_EQ(meals.generation(), first);
  mw::RecordFile(Name, 127).append(record(3));
  EXPECT_NE(meals.refresh().generation(), first);
  mw::MealFile other(Name);
  EXPECT_NE(other.refresh().generation(), meals.generation()) << "a generation names one owner's bytes";
}

TEST(MealFile, AnAppendWritesOneWholeRecord) {
  TempFolder tmp;
  TempFolder::write(Name, records({1}));
  mw::MealFile meals(Name);
  meals.append(record(2));
  EXPECT_EQ(TempFolder::read(Name), records({1, 2}));
  EXPECT_EQ(meals.content(), records({1, 2}));
  EXPECT_EQ(errorOf([&] { meals.append("short"); }), mw::err::IllegalCall);
  EXPECT_EQ(TempFolder::read(Name), records({1, 2}));
}

// The owner's date index is kept up on its own writes (an append adds one
// date, not the whole file indexed again): after each it is what a fresh
// read of the file gives, and so is a change someone makes right after.
TEST(MealFile, TheDateIndexStaysThatOfTheFileAcrossItsOwnWrites) {
  TempFolder tmp;
  TempFolder::write(Name, record(1, "03/03/94") + record(2, "03/04/94"));
  mw::MealFile meals(Name);
  auto indexOfFile = [] {
    mw::MealFile fresh(Name);
    return fresh.refresh().dateIndex();
  };
  const struct {
    const char* name;
    std::function<void()> write;
    const char* date;
    long found;
  } writes[] = {
      {"append", [&] { meals.append(record(3, "03/05/94")); }, "03/05/94", 3},
      {"append again", [&] { meals.append(record(4, "03/05/94")); }, "03/05/94", 3},
      {"replace", [&] { meals.replace(1, record(5, "03/06/94")); }, "03/03/94", 0},
      {"rewrite without a line",
       [&] { meals.rewrite(std::string(meals.content()).erase(0, mw::MealRecord::Length)); }, "03/06/94", 0},
      {"append after a rewrite", [&] { meals.append(record(6, "03/03/94")); }, "03/03/94", 4},
  };
  for (const auto& w : writes) {
    w.write();
    EXPECT_EQ(meals.refresh().dateIndex(), indexOfFile()) << w.name;
    EXPECT_EQ(meals.findDate(w.date), w.found) << w.name;
  }
  // Someone writes a line in place at once, the size kept: the stamp may not
  // tell, the bytes do.
  meals.append(record(7, "03/07/94"));
  mw::RecordFile(Name, 127).write(1, record(8, "03/08/94"));
  EXPECT_EQ(meals.refresh().findDate("03/08/94"), 1);
  EXPECT_EQ(meals.dateIndex(), indexOfFile());
}

// A file that ends in part of a record is never written over it: every
// write is refused, naming the file and the count, until the part is set
// aside beside it (.partial, then .partial2 for the next one).
TEST(MealFile, AFileEndingInPartOfARecordIsWrittenOnlyOnceThePartIsSetAside) {
  TempFolder tmp;
  const std::string stray(60, 'x');
  TempFolder::write(Name, records({1, 2}) + stray);
  mw::MealFile meals(Name);
  meals.refresh();
  EXPECT_EQ(meals.count(), 2);
  EXPECT_EQ(meals.strayBytes(), 60);
  const std::function<void()> writes[] = {[&] { meals.append(record(3)); }, [&] { meals.replace(1, record(9)); },
                                          [&] { meals.rewrite(records({2})); }};
  for (const auto& write : writes) {
    try {
      write();
      ADD_FAILURE() << "a write went through";
    } catch (const mw::Error& e) {
      EXPECT_EQ(e.number(), 62);
      EXPECT_EQ(e.note(),
                "The meal file diet.mfl is damaged:\nit ends in 60 stray bytes, part of a record.\n"
                "Nothing is written to it until they are set\naside, as meal entry, review and copy offer.\n"
                "It has not been changed.");
    }
    EXPECT_EQ(TempFolder::read(Name), records({1, 2}) + stray);
  }
  EXPECT_EQ(errorOf([&] { meals.requireWholeOnDisk(); }), 62);
  mw::MealFile none("none.mfl");
  EXPECT_EQ(errorOf([&] { none.requireWholeOnDisk(); }), 0);
  EXPECT_FALSE(mw::fileExists("none.mfl"));

  EXPECT_EQ(mw::strayBytesAsideName(Name), "diet.mfl.partial");
  EXPECT_EQ(meals.setStrayBytesAside(), "diet.mfl.partial");
  EXPECT_EQ(TempFolder::read("diet.mfl.partial"), stray);
  EXPECT_EQ(TempFolder::read(Name), records({1, 2}));
  meals.append(record(3));
  EXPECT_EQ(TempFolder::read(Name), records({1, 2, 3}));

  // A second damage keeps the first part where it is.
  letTheStampSettle();
  TempFolder::write(Name, records({1}) + "y");
  EXPECT_EQ(meals.refresh().setStrayBytesAside(), "diet.mfl.partial2");
  EXPECT_EQ(TempFolder::read("diet.mfl.partial"), stray);
  EXPECT_EQ(TempFolder::read("diet.mfl.partial2"), "y");
  EXPECT_EQ(TempFolder::read(Name), records({1}));
  EXPECT_EQ(meals.setStrayBytesAside(), "") << "a whole file has nothing to set aside";
}

TEST(MealFile, ReplacingARecordWritesACompleteNewFile) {
  TempFolder tmp;
  TempFolder::write(Name, records({1, 2, 3}));
  mw::MealFile meals(Name);
  const auto before = mw::fileStamp(Name);
  meals.replace(2, record(8));
  EXPECT_EQ(TempFolder::read(Name), records({1, 8, 3}));
  EXPECT_NE(mw::fileStamp(Name).inode, before.inode) << "renamed over, not written in place";
  EXPECT_EQ(meals.content(), TempFolder::read(Name));
  EXPECT_EQ(errorOf([&] { meals.replace(4, record(9)); }), mw::err::InputPastEnd);
  EXPECT_EQ(TempFolder::read(Name), records({1, 8, 3}));
}

TEST(MealFile, ARewriteThroughAScratchFileRemovesALeftoverFirst) {
  TempFolder tmp;
  TempFolder::write(Name, records({1, 2, 3}));
  TempFolder::write("scratch.tmp", records({9, 9, 9, 9}));
  mw::MealFile meals(Name);
  meals.refresh();
  meals.rewrite(records({3}), "scratch.tmp");
  EXPECT_EQ(TempFolder::read(Name), records({3}));
  EXPECT_FALSE(mw::fileExists("scratch.tmp"));
  EXPECT_EQ(meals.count(), 1);
}

TEST(MealFile, HoldsTellsWhetherAListedRecordIsStillAtItsPlace) {
  TempFolder tmp;
  TempFolder::write(Name, records({1, 2}));
  mw::MealFile meals(Name);
  const mw::ListedRecord second{2, record(2)};
  EXPECT_TRUE(meals.holds(second));
  EXPECT_FALSE(meals.holds({1, record(2)}));
  EXPECT_FALSE(meals.holds({3, record(2)}));
  EXPECT_FALSE(meals.holds({0, ""}));
  TempFolder::write(Name, records({2, 1}));  // the same size, in place
  EXPECT_FALSE(meals.holds(second));
}

TEST(MealFile, EachDataSetHoldsTheOwnerOfItsOwnMealFile) {
  TempFolder tmp;
  mw::DataSet diet("diet"), other("other");
  EXPECT_EQ(diet.meals().fileName(), "diet.mfl");
  EXPECT_EQ(&diet.meals(), &diet.meals());
  EXPECT_NE(&diet.meals(), &other.meals());
}

}  // namespace
