#pragma once
// At the start of a suite: the conflict copies a file synchroniser left in
// the data folder, each offered to the user and then renamed to say it was
// seen. The meal file's lines that the current file lacks, and the foods
// the current food bank lacks, are shown on the meal-day screen and added
// after a Y; a goals, recipe, notes or weight file that differs is named with both times
// and the user chooses which version to keep, the other kept aside; a copy
// of the data-set list adds the data sets it names whose files are here.
// Nothing is deleted: a copy is renamed <copy>.merged or <copy>.kept.
#include <string>

#include "diary/sortfile.h"
#include "store/conflict_copy.h"
#include "terminal/console.h"

namespace mw {

void MergeConflictCopies(Console& console, const SortPlatform& platform = SortPlatform::system());

// The copy of the meal file `copy.original`: its missing lines offered.
void MergeMealFileCopy(Console& console, const ConflictCopy& copy, const SortPlatform& platform);
// The copy of a food bank's .hfl (or .dsc): its missing foods offered.
void MergeFoodBankCopy(Console& console, const ConflictCopy& copy);

}  // namespace mw
