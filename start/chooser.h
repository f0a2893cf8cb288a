#pragma once
// The chooser screen: which data set is open, the key legend, the numbered
// list and the number field; and the chooser's number entry.
#include <string>

#include "start/data_set_list.h"
#include "terminal/console.h"

namespace mw {

// Rows 11 to 22 cleared and filled in 7 on 5. With an empty current name or
// an empty list no data set is open, and the screen says so. Reads and
// returns the list. Ends with the number field at row 9, column 65 in 1 on 7,
// which stays current.
DataSetList ShowChooser(Console& console, const std::string& current);

// The list numbers' places: six to a column in five columns; a list of more
// than 30 gets seven to a column so that every entry stays on the screen.
struct EntryPlace {
  int row, col;
};
EntryPlace ChooserEntryPlace(int number, int count);

// With the digit just pressed: that digit when the list has 9 entries or
// fewer; otherwise the digit and the next key, echoed at row 9, columns 66
// and 67 (Enter or a non-digit leaves the first digit's value). The number
// is not checked against the list.
int ChooserNumberEntry(Console& console, const std::string& digit, int count);

// Clears the number field again.
void ClearChooserNumber(Console& console);

}  // namespace mw
