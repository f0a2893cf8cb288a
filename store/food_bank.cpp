/*
 * Keeps the foods of a data set in two vectors loaded from a pair of files, and writes both files
 * back whole after a change. Entry n of items_ and entry n of names_ are the same food, numbered
 * from 1, so an insertion or erasure is made in both at the same index. Loading goes through
 * loadPair, which brings the two files into agreement before anything is held. add, addAll,
 * replace and remove then share one order: checkUnchanged, the tests of the arguments, the
 * vectors, save. save hands both contents to a single FileChange and then notes the new bytes for
 * the next check.
 */
#include "store/food_bank.h"

#include <algorithm>

#include "base/error.h"
#include "store/file_change.h"
#include "store/files.h"

namespace mw {

namespace {

// The fields replace() copies from the caller's food; whatever else a record holds stays as it
// was. The nutrients start at index 3, after the three fields named here.
const std::array<Field, 3 + NutrientCount> kFoodFields = [] {
  std::array<Field, 3 + NutrientCount> f{FoodItemRecord::ItemName, FoodItemRecord::ServingUnit,
                                         FoodItemRecord::ServingSize};
  std::copy(FoodNutrientFields.begin(), FoodNutrientFields.end(), f.begin() + 3);
  return f;
}();

// Cuts or pads to 25 characters, so that a typed name can be compared with a whole stored field:
// "Milk" gets 21 blanks.
std::string paddedName(std::string_view name) {
  std::string field(name.substr(0, std::min<std::size_t>(name.size(), 25)));
  field.resize(25, ' ');
  return field;
}

// A missing file gives no records, and a trailing part of a record is dropped: with a length of
// 40, 100 bytes give two records. loadPair therefore checks the file sizes itself.
template <class Record>
std::vector<Record> readRecords(const std::string& file) {
  std::vector<Record> records;
  if (!fileExists(file)) return records;
  const std::string bytes = readWholeFile(file);
  const std::size_t n = bytes.size() / Record::Length;
  records.reserve(n);
  for (std::size_t i = 0; i < n; ++i) records.emplace_back(bytes.substr(i * Record::Length, Record::Length));
  return records;
}

template <class Record>
std::string joinRecords(const std::vector<Record>& records) {
  std::string bytes;
  bytes.reserve(records.size() * Record::Length);
  for (const Record& r : records) bytes += r.bytes();
  return bytes;
}

}  // namespace

// Only a to z are changed, whatever the locale; other bytes stay as they are.
std::string upperLetters(std::string_view text) {
  std::string up(text);
  for (char& c : up)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return up;
}

// `upperKey` must already be in capitals, as only `name` is folded here. A name that begins with
// the key counts: "Bread" is at or after "BR", while "apple" is not, since A comes before B.
bool nameAtOrAfter(std::string_view name, std::string_view upperKey) {
  const std::size_t n = std::min(name.size(), upperKey.size());
  for (std::size_t i = 0; i < n; ++i) {
    char c = name[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upperKey[i]) return static_cast<unsigned char>(c) > static_cast<unsigned char>(upperKey[i]);
  }
  // All shared characters are equal: a name shorter than the key sorts before it.
  return name.size() >= upperKey.size();
}

// Names equal but for case are ordered by their raw bytes, so "APPLE" comes before "Apple" and the
// order stays definite.
bool foodNameBefore(std::string_view a, std::string_view b) {
  const std::string ua = upperLetters(a), ub = upperLetters(b);
  if (ua != ub) return ua < ub;  // std::string compares bytes as unsigned
  return a < b;
}

// The item file is put first and so renamed first; loadPair relies on this when it takes the item
// file as the newer one. `betweenRenames` runs after rename 0, when only the item file is new.
void writeFoodBankFiles(const std::string& dataSet, std::string_view itemBytes, std::string_view nameBytes,
                        const std::function<void()>& betweenRenames) {
  FileChange change;
  change.put(foodItemFile(dataSet), std::string(itemBytes)).put(foodNameFile(dataSet), std::string(nameBytes));
  change.make([&](std::size_t renamed) {
    if (renamed == 0 && betweenRenames) betweenRenames();
  });
}

namespace {

// The pair as it is on disk, brought into agreement: true when .dsc had to be
// rebuilt from .hfl (and was written).
bool loadPair(const std::string& dataSet, std::vector<FoodNameRecord>& names, std::vector<FoodItemRecord>& items) {
  const std::string itemFile = foodItemFile(dataSet), nameFile = foodNameFile(dataSet);
  // A change of this run that stopped between the renames is finished first.
  (void)FinishCutShortChange();
  // The new files an older run left when its write was cut short are of no
  // further use.
  for (const std::string& leftover : {itemFile + ".new", nameFile + ".new"})
    if (fileExists(leftover)) deleteFile(leftover);
  names = readRecords<FoodNameRecord>(nameFile);
  // With neither names nor an item file the bank is simply empty, and no file is created.
  if (!fileExists(itemFile)) {
    if (!names.empty())
      raiseNoted(err::FileNotFound, "The food bank file " + itemFile + " is missing:\nthe names in " + nameFile +
                                        " have no values.\nNothing has been changed.");
    return false;
  }
  const std::string itemBytes = readWholeFile(itemFile);
  // .hfl is the one the names are rebuilt from: a part of a record means it
  // is damaged itself, and nothing can be trusted or rebuilt from it.
  if (itemBytes.size() % FoodItemRecord::Length != 0)
    raiseNoted(err::InputPastEnd, "The food bank file " + itemFile + " is damaged:\nits length is not whole food " +
                                      "records.\nNothing has been changed.");
  items.clear();
  items.reserve(itemBytes.size() / FoodItemRecord::Length);
  for (std::size_t at = 0; at < itemBytes.size(); at += FoodItemRecord::Length)
    items.emplace_back(itemBytes.substr(at, FoodItemRecord::Length));

  // The size test catches a trailing part of a record in the name file, which readRecords has
  // dropped, and a missing name file beside a filled item file.
  bool agree = names.size() == items.size() && fileSize(nameFile) == names.size() * FoodNameRecord::Length;
  for (std::size_t i = 0; agree && i < items.size(); ++i)
    agree = names[i].get(FoodNameRecord::ItemName) == items[i].get(FoodItemRecord::ItemName);
  if (agree) return false;

  // .hfl was always replaced first, so it is the newer and the whole one
  // (a pair an older run left, or one changed elsewhere).
  std::vector<FoodNameRecord> rebuilt;
  rebuilt.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string name = items[i].get(FoodItemRecord::ItemName);
    FoodNameRecord r;
    // A name record is kept, with its other fields, only where it matches at the same position.
    // With items A, B, C and names A, C, the record of A is kept, and B and C get new ones.
    if (i < names.size() && names[i].get(FoodNameRecord::ItemName) == name) r = names[i];
    r.set(FoodNameRecord::ItemName, name);
    rebuilt.push_back(r);
  }
  names = std::move(rebuilt);
  changeFile(nameFile, joinRecords(names));
  return true;
}

}  // namespace

bool checkFoodBankPair(const std::string& dataSet) {
  std::vector<FoodNameRecord> names;
  std::vector<FoodItemRecord> items;
  return loadPair(dataSet, names, items);
}

// The two members after dataSet_ are built from it because the parameter has been moved from;
// dataSet_ must stay declared before them in the class.
FoodBank::FoodBank(std::string dataSet)
    : dataSet_(std::move(dataSet)),
      itemsRead_(foodItemFile(dataSet_)),
      namesRead_(foodNameFile(dataSet_)) {
  repaired_ = loadPair(dataSet_, names_, items_);
  seenNow();
}

void FoodBank::seenNow() {
  // What is held is what the files hold: whole records, in agreement.
  if (fileExists(itemsRead_.fileName()))
    itemsRead_.seen(joinRecords(items_));
  else
    itemsRead_.seenMissing();
  if (fileExists(namesRead_.fileName()))
    namesRead_.seen(joinRecords(names_));
  else
    namesRead_.seenMissing();
}

void FoodBank::checkUnchanged() const {
  itemsRead_.check();
  namesRead_.check();
}

// Guards the n - 1 index used by the callers.
void FoodBank::checkNumber(long n) const {
  if (n < 1 || n > count()) raise(err::BadRecordNumber, "food record " + std::to_string(n));
}

const FoodItemRecord& FoodBank::item(long n) const {
  checkNumber(n);
  return items_[n - 1];
}

const FoodNameRecord& FoodBank::nameRecord(long n) const {
  checkNumber(n);
  return names_[n - 1];
}

// An all-blank name comes back empty: npos + 1 is 0, so everything is erased.
std::string FoodBank::name(long n) const {
  std::string s = item(n).get(FoodItemRecord::ItemName);
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Case is ignored, and so is anything past 25 characters. `except` lets replace() keep a food's
// own name; 0 means no match.
long FoodBank::findName(std::string_view name, long except) const {
  const std::string wanted = upperLetters(paddedName(name));
  for (long n = 1; n <= count(); ++n)
    if (n != except && upperLetters(items_[n - 1].get(FoodItemRecord::ItemName)) == wanted) return n;
  return 0;
}

// The first hit is the answer because the foods are in name order. With APPLE, BREAD, MILK, "br"
// gives 2 and "z" gives 4, one past the last.
long FoodBank::firstAtOrAfter(std::string_view letters) const {
  const std::string key = upperLetters(letters);
  for (long n = 1; n <= count(); ++n)
    if (nameAtOrAfter(items_[n - 1].view(FoodItemRecord::ItemName), key)) return n;
  return count() + 1;
}

// Needs items_ already in foodNameBefore order, and leaves saving to the caller. BREAD put into
// APPLE, MILK lands at index 1 and is returned as number 2.
long FoodBank::insert(FoodNameRecord nameRecord, FoodItemRecord item) {
  const std::string key = item.get(FoodItemRecord::ItemName);
  const auto at = std::upper_bound(
      items_.begin(), items_.end(), key,
      [](const std::string& k, const FoodItemRecord& r) { return foodNameBefore(k, r.get(FoodItemRecord::ItemName)); });
  // Taken before the insertion, which invalidates `at`; names_ needs the same index.
  const auto index = at - items_.begin();
  items_.insert(at, std::move(item));
  names_.insert(names_.begin() + index, std::move(nameRecord));
  return static_cast<long>(index) + 1;
}

long FoodBank::add(const FoodItemRecord& food, const std::function<void()>& betweenRenames) {
  checkUnchanged();
  const std::string name = food.get(FoodItemRecord::ItemName);
  if (findName(name) != 0) raise(err::IllegalCall, "food name in use");
  FoodNameRecord nameRecord;
  nameRecord.set(FoodNameRecord::ItemName, name);
  const long n = insert(nameRecord, food);
  save(betweenRenames);
  return n;
}

// The whole list is tested before the first insertion, so a name in use, or one given twice such
// as "Milk" and "MILK", leaves the bank untouched. All the foods then go to disk in one save.
void FoodBank::addAll(const std::vector<FoodItemRecord>& foods) {
  checkUnchanged();
  std::vector<std::string> names;
  for (const FoodItemRecord& f : foods) {
    std::string key = upperLetters(f.get(FoodItemRecord::ItemName));
    if (findName(key) != 0 || std::find(names.begin(), names.end(), key) != names.end())
      raise(err::IllegalCall, "food name in use");
    names.push_back(std::move(key));
  }
  for (const FoodItemRecord& f : foods) {
    FoodNameRecord nameRecord;
    nameRecord.set(FoodNameRecord::ItemName, f.get(FoodItemRecord::ItemName));
    insert(nameRecord, f);
  }
  save();
}

// Returns the food's new number, as a new name can move it: in APPLE, BREAD, MILK, renaming 1 to
// "Corn" gives 2.
long FoodBank::replace(long n, const FoodItemRecord& food, const std::function<void()>& betweenRenames) {
  checkUnchanged();
  checkNumber(n);
  if (findName(food.get(FoodItemRecord::ItemName), n) != 0) raise(err::IllegalCall, "food name in use");
  FoodItemRecord item = items_[n - 1];
  for (Field f : kFoodFields) item.set(f, food.get(f));
  FoodNameRecord nameRecord = names_[n - 1];
  nameRecord.set(FoodNameRecord::ItemName, item.get(FoodItemRecord::ItemName));
  // The old entry goes before the new one is placed, so the position is worked out among the other
  // foods only.
  items_.erase(items_.begin() + (n - 1));
  names_.erase(names_.begin() + (n - 1));
  const long at = insert(std::move(nameRecord), std::move(item));
  save(betweenRenames);
  return at;
}

// Foods after n move down by one, so numbers held by a caller from before no longer fit.
void FoodBank::remove(long n, const std::function<void()>& betweenRenames) {
  checkUnchanged();
  checkNumber(n);
  items_.erase(items_.begin() + (n - 1));
  names_.erase(names_.begin() + (n - 1));
  save(betweenRenames);
}

// Checks the files once more just before writing, although the callers did so before changing the
// vectors.
void FoodBank::save(const std::function<void()>& betweenRenames) {
  checkUnchanged();
  try {
    writeFoodBankFiles(dataSet_, joinRecords(items_), joinRecords(names_), betweenRenames);
  } catch (...) {
    // What is on disk now is this run's own doing: a save again may go on.
    seenNow();
    throw;
  }
  seenNow();
}

}  // namespace mw
