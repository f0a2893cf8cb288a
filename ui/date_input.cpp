#include "ui/date_input.h"

#include "terminal/keys.h"

namespace mw {

namespace {

const std::string Mask = "  /  /  ";

enum class Key { Digit, Enter, Today, Backspace, Esc };
// How one pass over the field ended.
enum class Pass { Done, Left, Restart };

// The value of a part text of two digits (or "0" and one digit).
int partValue(const std::string& part) { return (part[0] - '0') * 10 + (part[1] - '0'); }

// The value right-aligned in two columns, as the field shows an accepted part.
std::string twoColumns(int value) {
  std::string t = std::to_string(value);
  return t.size() < 2 ? " " + t : t;
}

class DateField {
 public:
  DateField(Console& console, int row, int column, const std::string& defaultDate, const std::string& todayDate)
      : console_(console),
        s_(console.screen()),
        row_(row),
        column_(column),
        default_(defaultDate),
        today_(todayDate) {}

  Pass pass(DateParts& out) {
    const int m = column_ + 3, d = column_ + 6, y = column_ + 9;
    s_.writeAt(row_, m, Mask);
    s_.moveCursor(row_, m);

    // Month: the first key takes only Esc and digits.
    std::string first;
    const Key opening = next(true, first);
    if (opening == Key::Esc) return Pass::Left;
    if (opening == Key::Enter || opening == Key::Today) {
      const std::string& date = opening == Key::Enter ? default_ : today_;
      s_.writeAt(row_, m, date);
      s_.lineEnd();
      out.month = date.substr(0, 2);
      out.day = date.substr(3, 2);
      out.year = date.substr(6, 2);
      return Pass::Done;
    }
    s_.writeAt(row_, m, first);
    std::string month;
    if (Pass p = secondKey(first, true, month); p != Pass::Done) return p;
    const int monthValue = partValue(month);
    s_.writeAt(row_, m, twoColumns(monthValue) + "/");
    if (monthValue < 1 || monthValue > 12) return Pass::Restart;

    // Day: Enter as the first key is ignored.
    if (Pass p = firstKey(first); p != Pass::Done) return p;
    s_.writeAt(row_, d, first);
    std::string day;
    if (Pass p = secondKey(first, true, day); p != Pass::Done) return p;
    const int dayValue = partValue(day);
    s_.writeAt(row_, d, twoColumns(dayValue) + "/");
    if (dayValue < 1 || dayValue > 31 || (monthValue == 2 && dayValue > 29)) return Pass::Restart;

    // Year: always two keys; Enter after the first waits for the first again.
    std::string year;
    do {
      s_.moveCursor(row_, y);
      if (Pass p = firstKey(first); p != Pass::Done) return p;
      s_.writeAt(row_, y, first);
      if (Pass p = secondKey(first, false, year); p != Pass::Done) return p;
    } while (year.empty());
    // Every two-digit year is taken: a diary must record today's meals.
    s_.writeAt(row_, y, twoColumns(partValue(year)));
    s_.lineEnd();

    out.month = month;
    out.day = day;
    out.year = year;
    return Pass::Done;
  }

 private:
  // Waits for a key the field takes here; every other key, extended keys
  // included, is ignored. The very first month key takes no Backspace,
  // Enter only when there is a default date to take, and T or t only when
  // there is today's date to take.
  Key next(bool firstOfMonth, std::string& digit) {
    for (;;) {
      std::string k = console_.waitKey();
      if (k == key::Esc) return Key::Esc;
      if (k.size() == 1 && k[0] >= '0' && k[0] <= '9') {
        digit = k;
        return Key::Digit;
      }
      if (k == key::Enter && (!firstOfMonth || !default_.empty())) return Key::Enter;
      if (firstOfMonth) {
        if ((k == "T" || k == "t") && !today_.empty()) return Key::Today;
        continue;
      }
      if (k == key::Backspace) return Key::Backspace;
    }
  }

  // First key of the day or the year.
  Pass firstKey(std::string& digit) {
    for (;;) {
      switch (next(false, digit)) {
        case Key::Esc: return Pass::Left;
        case Key::Backspace: return Pass::Restart;
        case Key::Enter:
        case Key::Today: continue;
        case Key::Digit: return Pass::Done;
      }
    }
  }

  // Second key of a part. Enter gives "0" and the first key where a part may
  // be one key long; for the year it leaves `part` empty to ask again.
  Pass secondKey(const std::string& first, bool enterEnds, std::string& part) {
    std::string digit;
    switch (next(false, digit)) {
      case Key::Esc: return Pass::Left;
      case Key::Backspace: return Pass::Restart;
      case Key::Enter: part = enterEnds ? "0" + first : std::string{}; return Pass::Done;
      case Key::Digit: part = first + digit; return Pass::Done;
      case Key::Today: break;
    }
    return Pass::Restart;
  }

  Console& console_;
  Screen& s_;
  int row_, column_;
  std::string default_;
  std::string today_;
};

}  // namespace

std::optional<DateParts> DateInput(Console& console, int row, int column, const std::string& defaultDate,
                                   const std::string& todayDate) {
  DateField field(console, row, column, defaultDate, todayDate);
  DateParts out;
  for (;;) {
    switch (field.pass(out)) {
      case Pass::Done: return out;
      case Pass::Left: return std::nullopt;
      case Pass::Restart: break;
    }
  }
}

std::string todayKeyHint(const std::string& todayDate) { return "T for today, " + todayDate; }

}  // namespace mw
