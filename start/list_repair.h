#pragma once
// What mwstart does when the files it starts from are not what they
// should be: a damaged filedata.lst, or a master.dat naming no listed data
// set.
#include <string>
#include <vector>

#include "store/data_set_list.h"

#include "terminal/console.h"

namespace mw {

// What the user is told after a rebuild: how many data sets were found
// and, beyond the 35 the list holds, the names of the others, left on disk.
std::vector<std::string> rebuiltListLines(const ListRebuild& found);

// Says that filedata.lst is damaged and why, and asks whether to rebuild it
// from the data sets in the folder. Y rebuilds it (the damaged copy kept
// beside it); N leaves it as it is and raises the damage as an error.
void OfferListRebuild(Console& console, const std::string& problem);

// That master.dat names `name`, which is not a data set of the list; the
// chooser then comes with no data set open. A key goes on.
void TellUnlistedName(Console& console, const std::string& name);

// That list entry `name` is no name a data set can have (it would lead out
// of the folder); nothing is written and the chooser comes back.
void TellUnsafeListedName(Console& console, const std::string& name);

}  // namespace mw
