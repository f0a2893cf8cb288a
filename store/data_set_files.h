#pragma once
// The files of one data set, every one named after it: the one place that
// knows them, for deleting and finding data sets.
#include <string>
#include <vector>

namespace mw {

// <name>.dsc, <name>.hfl, <name>.mfl, its recipes, goals, notes and weights; error 64 for a name that would lead
// out of the current folder.
std::vector<std::string> dataSetFiles(const std::string& name);

// The names of the data sets whose food bank is in the current folder (a
// .dsc beside its .hfl, under a safe name), in byte order.
std::vector<std::string> dataSetsInFolder();

}  // namespace mw
