#include "start/current_data_set.h"

#include "common/error.h"
#include "common/files.h"
#include "common/handoff.h"

namespace mw {

std::string readCurrentDataSet() {
  std::string name = ItemReader(MasterFile).text();
  if (name.empty()) return name;
  if (!isSafeFileName(name)) raise(err::BadFileName, "data-set name in master.dat");
  return name;
}

void writeCurrentDataSet(const std::string& name) { writeMasterDat(name); }

}  // namespace mw
