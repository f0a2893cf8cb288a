#pragma once
// The first run in a folder: with neither master.dat nor filedata.lst there,
// the data set "sample" is made with the starter food bank, listed and made
// current, so that the suite works at once.
#include <string>

namespace mw {

inline const std::string SampleDataSet = "sample";

// True when the folder holds neither list file, or no filedata.lst beside a
// master.dat naming "sample" (a first run stopped before its list); only
// then does CreateSampleDataSet run.
bool IsFirstRun();

// Builds sample.dsc and sample.hfl from the starter CSV file (left as they
// are when either already exists), then writes master.dat and, last,
// filedata.lst.
// A missing CSV file is error 53; a bad row in it raises CsvError.
void CreateSampleDataSet(const std::string& starterFoods);

}  // namespace mw
