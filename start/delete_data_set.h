#pragma once
// Deleting a data set: the number asked on row 23, a Y/N question, then the
// name leaves filedata.lst and its three files are deleted, with its goals.
#include <string>

#include "start/data_set_list.h"
#include "terminal/console.h"

namespace mw {

// Entered with the chooser on display. When the current data set is the one
// deleted, the first name left in the list becomes current (none when the
// list is empty) and master.dat is rewritten, before any file is deleted, so
// that master.dat never names a data set the list has lost. Files of the
// data set that do not exist are passed over.
enum class DeleteOutcome { Cancelled, Declined, Deleted };
DeleteOutcome DeleteDataSet(Console& console, const DataSetList& list, std::string& current);

// The question whether to delete `name`.
void ConfirmDelete(Console& console, const std::string& name);

}  // namespace mw
