#pragma once
// Today's date as the date field composes a date: what the today key of a
// date prompt fills in.
#include <string>

namespace mw {

// "MM/DD/YY" of the clock's day (platform/clock.h).
std::string todayDateText();

}  // namespace mw
