/*
 * Clears the console, asks for a date with today's date passed along to the prompt, and writes
 * date.tmp only when a date comes back.
 */
#include "core/enter_meal_date.h"

#include "store/handoff.h"
#include "store/today_date.h"
#include "ui/ask_date.h"

namespace mw {

std::optional<std::string> EnterMealDate(Console& console) {
  console.screen().clear();
  std::optional<std::string> date =
      AskDate(console, {12, 31, "Enter date as MM/DD/YY"}, {16, 34, "or ESC to exit."}, {.todayDate = todayDateText()});
  if (date) writeDateTmp(*date);
  return date;
}

}  // namespace mw
