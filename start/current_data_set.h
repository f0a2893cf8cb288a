#pragma once
// The current data set as mwstart reads master.dat: an empty name means
// that no data set is open (after the last one was deleted).
#include <string>

namespace mw {

// Error 53 when master.dat is missing. The name is as the file holds it: the
// chooser checks it against the list before it makes it current.
std::string readCurrentDataSet();
// Writes master.dat; the empty name when no data set is open.
void writeCurrentDataSet(const std::string& name);

}  // namespace mw
