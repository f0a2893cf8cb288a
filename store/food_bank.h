#pragma once
// The food bank of a data set: <name>.dsc (the names the picker lists) and
// <name>.hfl (serving and nutrient values), record for record, in ascending
// order of the upper-cased ItemName with ties broken by the exact bytes, the
// order the picker's letter search relies on.
//
// Every change rewrites both files as one FileChange (store/file_change.h):
// an interruption anywhere is finished or left whole at the next start.
// Older runs renamed .hfl into place, then .dsc, with nothing to finish a
// change cut between the two; since every .dsc record repeats the name at
// the start of its .hfl record, opening the food bank notices such a pair
// (or one changed elsewhere) and rebuilds .dsc from .hfl.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/file_as_read.h"
#include "store/records.h"

namespace mw {

// Upper case as the picker makes it: only a to z change.
std::string upperLetters(std::string_view text);

// The letter search's rule, the picker's and the food bank's: the first L
// characters of `name` upper-cased (fewer when the name is shorter) are at
// or after `upperKey`, as texts, L being the key's length. The key is
// already upper-cased.
bool nameAtOrAfter(std::string_view name, std::string_view upperKey);

// The food bank order on two ItemName fields (25 blank-padded characters).
bool foodNameBefore(std::string_view a, std::string_view b);

// Both food-bank files as one FileChange, .hfl renamed first.
// `betweenRenames` runs after .hfl is in place and before .dsc is; the tests
// interrupt there.
void writeFoodBankFiles(const std::string& dataSet, std::string_view itemBytes, std::string_view nameBytes,
                        const std::function<void()>& betweenRenames = {});

// Every reader checks the pair before it uses it: the same count, whole
// records, and each .dsc name equal to the ItemName of its .hfl record. When
// .hfl is whole records and .dsc is missing, short or different, .dsc is
// rebuilt from .hfl (complete new file renamed into place) and the result is
// true, for the screen to tell the user. A missing .hfl beside names, or an
// .hfl that is not whole records, is an error whose note names the file;
// nothing is written then.
bool checkFoodBankPair(const std::string& dataSet);

class FoodBank {
 public:
  // Reads both files of the data set (missing files are an empty food bank)
  // with the pair check above; repaired() says whether .dsc was rebuilt.
  explicit FoodBank(std::string dataSet);

  const std::string& dataSet() const { return dataSet_; }
  bool repaired() const { return repaired_; }
  long count() const { return static_cast<long>(items_.size()); }

  // Records numbered from 1; a number outside 1 to count is error 63.
  const FoodItemRecord& item(long n) const;
  const FoodNameRecord& nameRecord(long n) const;
  // The name without its padding blanks.
  std::string name(long n) const;

  // The record whose name equals `name` ignoring the case of a to z (after
  // dropping trailing blanks), other than record `except`; 0 when none.
  long findName(std::string_view name, long except = 0) const;
  // The picker's search: the first record whose upper-cased first L
  // characters are at or after the upper-cased letters (L their length);
  // count + 1 when there is none. Empty letters give record 1.
  long firstAtOrAfter(std::string_view letters) const;

  // Whether either file is no longer the one read or last written here
  // (another machine's version came in): a change would overwrite it, so
  // the screen reads the food bank again instead.
  bool changedElsewhere() const { return itemsRead_.changed() || namesRead_.changed(); }

  // Changes, each written to disk before it returns; on a food bank that
  // changed elsewhere each is error 75 before anything is changed. A name that is already
  // in use (ignoring case) is error 5. Each returns the record number the
  // food has afterwards.
  // A new food: its reserved stretches are written as the record holds them
  // (blank for a record built from nothing); its .dsc spare byte is blank.
  // `betweenRenames` is passed on to save().
  long add(const FoodItemRecord& food, const std::function<void()>& betweenRenames = {});
  // Several new foods written in one rewrite; if any name is in use (or
  // repeats in `foods`) nothing is added.
  void addAll(const std::vector<FoodItemRecord>& foods);
  // Record n gets the name, serving and values of `food`; the reserved
  // stretches and the .dsc spare byte of record n are carried unchanged.
  long replace(long n, const FoodItemRecord& food, const std::function<void()>& betweenRenames = {});
  void remove(long n, const std::function<void()>& betweenRenames = {});

  // Rewrites both files from what is held (also after a failed write).
  void save(const std::function<void()>& betweenRenames = {});

 private:
  void checkNumber(long n) const;
  long insert(FoodNameRecord nameRecord, FoodItemRecord item);
  void checkUnchanged() const;
  void seenNow();

  std::string dataSet_;
  std::vector<FoodNameRecord> names_;
  std::vector<FoodItemRecord> items_;
  bool repaired_ = false;
  FileAsRead itemsRead_, namesRead_;
};

}  // namespace mw
