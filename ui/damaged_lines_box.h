#pragma once
// The question asked before a damaged line file is written again: it names
// the file and its first damaged line and offers to drop the damaged lines,
// a copy of the file kept.
#include <string>

#include "terminal/console.h"

namespace mw {

// True on Y: the damaged lines may go (the caller keeps the copy first).
// N leaves the file as it is and nothing is written.
bool OfferDropDamagedLines(Console& console, const std::string& file, const std::string& problem, long lines,
                           const std::string& keptName);

}  // namespace mw
