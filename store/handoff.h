#pragma once
// The small files through which the programs pass state: master.dat (the
// current data set), chk.s (what mwcore is to run), and mwcore's scratch
// files date.tmp (the date being worked on) and total.tmp (the day totals).
// Each writer replaces its file whole; each reader reads all its items at once.
// date.tmp and total.tmp, written before they are read in every run, are not
// flushed to the disk.
// A missing file is error 53, one with too few items error 62.
#include <array>
#include <cstdint>
#include <string>

#include "store/shown_values.h"

namespace mw {

inline const std::string MasterFile = "master.dat";
inline const std::string ChkFile = "chk.s";
inline const std::string DateFile = "date.tmp";
inline const std::string TotalFile = "total.tmp";
// The meal rewrites' new file in the older suite, a leftover now.
inline const std::string MealTempFile = "mealtemp.tmp";

// The current data-set name, quoted in the file. A name read back that could
// leave the current folder or is no file name at all ("/", a control
// character, empty) is error 64, so it never reaches a file name.
std::string readMasterDat();
// The name as the file holds it, unchecked: "" when no data set is open
// (after the last one was deleted). Only mwstart reads it so: it checks the
// name against the list itself and tells the user of one that is not there.
std::string readMasterDatUnchecked();
void writeMasterDat(const std::string& dataSet);
// What writeMasterDat writes, for a FileChange that writes it with others.
std::string masterDatText(const std::string& dataSet);

// chk.s: two numbers, separated by a comma or a line end, read as single
// precision. The second is the selector: what mwcore runs, one of these.
inline constexpr int MealEntrySelector = 22;
inline constexpr int MealReviewSelector = 23;
inline constexpr int CopyMealDateSelector = 24;
inline constexpr int FindFoodSelector = 25;

struct ChkNumbers {
  double first = 0;
  double selector = 0;  // as read; see wholeSelector
};
ChkNumbers readChk();
void writeChk(double first, int selector);

// A selector as read, as the whole number it is; 0 (no activity) for a
// number with a fraction (22.5) or beyond the range of an int.
int wholeSelector(double selector);

// date.tmp: the date text "MM/DD/YY" as one quoted item.
std::string readDateTmp();
void writeDateTmp(const std::string& date);

// total.tmp: a day's totals of the values the meal-day screen shows.
ShownValues readTotalTmp();
void writeTotalTmp(const ShownValues& totals);

}  // namespace mw
