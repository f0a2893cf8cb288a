#pragma once
// Copying a whole food bank into the data set just added: the other data
// sets are listed with their number of food items, the user picks one, and
// its .hfl and .dsc records are copied in order, and its recipes, goals,
// notes and weights whole.
// The meal file is never touched.
#include "start/data_set_list.h"
#include "store/file_change.h"
#include "terminal/console.h"

namespace mw {

// `list` ends with the new data set, which is the destination and is not
// offered as a source. The copies are put into `change`, which the caller
// makes with the list that names the new data set. Enter or Esc at the
// prompt copies nothing.
void TransferFoodItems(Console& console, const DataSetList& list, FileChange& change);

// The file name of a data set's file: error 64 for a name that would lead
// out of the current folder.
std::string dataSetFile(const std::string& name, const std::string& extension);

}  // namespace mw
