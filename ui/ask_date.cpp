/*
 * Draws a date prompt from the box up, then leaves the keys to DateInput and returns its date as
 * text.
 */
#include "ui/ask_date.h"

#include "ui/date_input.h"
#include "ui/message_box.h"

namespace mw {

std::optional<std::string> AskDate(Console& console, const PromptText& caption, const PromptText& hint,
                                   const DateKeys& keys) {
  Screen& s = console.screen();
  // Comes before the texts, which are written with no colours of their own.
  MessageBox(console);
  s.writeAt(caption.row, caption.column, caption.text);
  s.writeAt(hint.row, hint.column, hint.text);
  if (!keys.todayDate.empty()) s.writeAt(17, 30, todayKeyHint(keys.todayDate));
  const std::optional<DateParts> date = DateInput(console, 14, keys.column, keys.enterDate, keys.todayDate);
  if (!date) return std::nullopt;
  return date->text();
}

}  // namespace mw
