#include "start/first_run.h"

#include "start/current_data_set.h"
#include "start/data_set_list.h"
#include "store/files.h"
#include "store/food_import.h"
#include "store/handoff.h"

namespace mw {

bool IsFirstRun() { return !fileExists(MasterFile) && !fileExists(ListFile); }

void CreateSampleDataSet(const std::string& starterFoods) {
  std::vector<Food> foods = readFoodCsvStrict(readWholeFile(starterFoods));
  // Files left under that name are the user's: they are kept, not replaced.
  if (!fileExists(foodNameFile(SampleDataSet)) && !fileExists(foodItemFile(SampleDataSet)))
    writeFoodBank(SampleDataSet, std::move(foods));
  writeDataSetList(DataSetList{{SampleDataSet}});
  writeCurrentDataSet(SampleDataSet);
}

}  // namespace mw
