/*
 * Each writer turns its values into items and hands a file helper the finished text, and each
 * reader takes the items back in the order they were written. Names are checked on both sides,
 * except where the unchecked reader is called directly. Numbers are narrowed as they are read.
 */
#include "store/handoff.h"

#include <cmath>
#include <limits>
#include <vector>

#include "base/error.h"
#include "base/numbers.h"
#include "store/files.h"

namespace mw {

std::string readMasterDat() {
  std::string name = readMasterDatUnchecked();
  if (!isSafeFileName(name)) raise(err::BadFileName, "data-set name in master.dat");
  return name;
}

std::string readMasterDatUnchecked() { return ItemReader(MasterFile).text(); }

// An empty name passes the check, since it records that no data set is open.
std::string masterDatText(const std::string& dataSet) {
  // Every reader refuses such a name (64): it is never written either.
  if (!dataSet.empty() && !isSafeFileName(dataSet)) raise(err::BadFileName, "data-set name for master.dat");
  return itemFileText({{Item::of(dataSet)}});
}

void writeMasterDat(const std::string& dataSet) { writeFileAtomic(MasterFile, masterDatText(dataSet)); }

ChkNumbers readChk() {
  ItemReader in(ChkFile);
  ChkNumbers n;
  // Separate statements keep the reads in file order.
  n.first = toSingle(in.number());
  n.selector = toSingle(in.number());
  return n;
}

void writeChk(double first, int selector) { writeItemLine(ChkFile, {Item::of(first), Item::of(selector)}); }

int wholeSelector(double selector) {
  // The range test guards the cast, which is undefined for a value no int can hold. NaN fails the
  // comparisons and gives 0; 23.0 gives 23.
  const bool whole = selector >= std::numeric_limits<int>::min() && selector <= std::numeric_limits<int>::max() &&
                     selector == std::trunc(selector);
  return whole ? static_cast<int>(selector) : 0;
}

std::string readDateTmp() { return ItemReader(DateFile).text(); }

void writeDateTmp(const std::string& date) { writeScratchFile(DateFile, itemFileText({{Item::of(date)}})); }

ShownValues readTotalTmp() {
  ItemReader in(TotalFile);
  ShownValues t{};
  // One item for each value, in the array order writeTotalTmp uses.
  for (auto& v : t) v = toInt16(in.number());
  return t;
}

void writeTotalTmp(const ShownValues& totals) {
  std::vector<Item> items;
  for (std::int16_t v : totals) items.push_back(Item::of(static_cast<double>(v)));
  writeScratchFile(TotalFile, itemFileText({items}));
}

}  // namespace mw
