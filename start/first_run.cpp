#include "start/first_run.h"

#include "base/error.h"
#include "start/data_set_list.h"
#include "store/files.h"
#include "store/food_import.h"
#include "store/handoff.h"

namespace mw {

bool IsFirstRun() {
  if (fileExists(ListFile)) return false;
  if (!fileExists(MasterFile)) return true;
  // A first run stopped between its last two writes leaves master.dat naming
  // the sample data set and no list yet; the next start finishes it.
  try {
    return readMasterDatUnchecked() == SampleDataSet;
  } catch (const Error&) {
    return false;
  }
}

void CreateSampleDataSet(const std::string& starterFoods) {
  std::vector<Food> foods = readFoodCsvStrict(readWholeFile(starterFoods));
  // Files left under that name are the user's: they are kept, not replaced.
  if (!fileExists(foodNameFile(SampleDataSet)) && !fileExists(foodItemFile(SampleDataSet)))
    writeFoodBank(SampleDataSet, std::move(foods));
  // The list last: once it is there, the first run is done.
  writeMasterDat(SampleDataSet);
  writeDataSetList(DataSetList{{SampleDataSet}});
}

}  // namespace mw
