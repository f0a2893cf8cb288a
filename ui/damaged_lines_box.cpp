/*
 * Lays out a question in the message box and returns YesNo's answer; dropping the lines is left to
 * the caller.
 */
#include "ui/damaged_lines_box.h"

#include "ui/choice.h"
#include "ui/message_box.h"

namespace mw {

bool OfferDropDamagedLines(Console& console, const std::string& file, const std::string& problem, long lines,
                           const std::string& keptName) {
  Screen& s = console.screen();
  MessageBox(console);
  s.writeAt(10, 19, (file + " is damaged:").substr(0, 46));
  s.writeAt(11, 19, problem.substr(0, 46));
  // A problem of 60 characters puts 46 on row 11 and 14 here; what lies past 92 is not shown.
  if (problem.size() > 46) s.writeAt(12, 19, problem.substr(46, 46));
  s.writeAt(
      13, 19,
      ("Drop the damaged " + std::string(lines == 1 ? "line" : std::to_string(lines) + " lines") + "?").substr(0, 46));
  s.writeAt(14, 19, ("The file is kept as " + keptName + ".").substr(0, 46));
  s.writeAt(15, 19, "N leaves it for you to mend.");
  s.writeAt(17, 37, "(Y/N)");
  console.flush();
  return YesNo(console);
}

}  // namespace mw
