#pragma once
// A meal file that does not end on a whole record (a copy cut short, a disk
// that filled up) is named before anything is written to it: the stray bytes
// are set aside on Y, and on N the file stays as it is and every write to it
// is refused with the same words.
#include <string>

#include "store/data_set.h"
#include "terminal/console.h"

namespace mw {

// Asks, when the meal file of `dataSet` ends in part of a record, whether to
// keep those bytes in <name>.mfl.partial and cut the file to its whole
// records. True when the file ends on a whole record (as it was, or after
// Y); false after N, with nothing written.
bool OfferStrayBytesAside(Console& console, DataSet& dataSet);

}  // namespace mw
