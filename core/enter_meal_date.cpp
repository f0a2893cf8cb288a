#include "core/enter_meal_date.h"

#include "store/handoff.h"
#include "store/today_date.h"
#include "ui/date_input.h"
#include "ui/message_box.h"

namespace mw {

std::optional<std::string> EnterMealDate(Console& console) {
  Screen& s = console.screen();
  s.clear();
  MessageBox(console);
  s.writeAt(12, 31, "Enter date as MM/DD/YY");
  s.writeAt(16, 34, "or ESC to exit.");
  const std::string today = todayDateText();
  s.writeAt(17, 30, todayKeyHint(today));
  const std::optional<DateParts> date = DateInput(console, 14, 34, {}, today);
  if (!date) return std::nullopt;
  writeDateTmp(date->text());
  return date->text();
}

}  // namespace mw
