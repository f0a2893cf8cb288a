/*
 * Formats the clock's day as text; the remainder by 100 turns 2031 into 31.
 */
#include "store/today_date.h"

#include <cstdio>

#include "platform/clock.h"

namespace mw {

std::string todayDateText() {
  const LocalDay d = dayClock().today();
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", d.month % 100, d.day % 100, d.year % 100);
  return text;
}

}  // namespace mw
