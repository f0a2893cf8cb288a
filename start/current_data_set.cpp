#include "start/current_data_set.h"

#include "base/error.h"
#include "store/files.h"
#include "store/handoff.h"

namespace mw {

std::string readCurrentDataSet() {
  std::string name = ItemReader(MasterFile).text();
  if (name.empty()) return name;
  if (!isSafeFileName(name)) raise(err::BadFileName, "data-set name in master.dat");
  return name;
}

void writeCurrentDataSet(const std::string& name) { writeMasterDat(name); }

}  // namespace mw
