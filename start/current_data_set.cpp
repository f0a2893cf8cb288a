/*
 * Reads and writes the current name in MasterFile, without checking it against the list.
 */
#include "start/current_data_set.h"

#include "base/error.h"
#include "store/files.h"
#include "store/handoff.h"

namespace mw {

std::string readCurrentDataSet() { return ItemReader(MasterFile).text(); }

void writeCurrentDataSet(const std::string& name) { writeMasterDat(name); }

}  // namespace mw
