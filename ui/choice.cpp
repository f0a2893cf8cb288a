/*
 * Loops on waitKey until a whole key text matches the list.
 */
#include "ui/choice.h"

#include <algorithm>

namespace mw {

std::string WaitForChoice(Console& console, const std::vector<std::string>& accepted) {
  for (;;) {
    std::string k = console.waitKey();
    if (std::find(accepted.begin(), accepted.end(), k) != accepted.end()) return k;
  }
}

bool YesNo(Console& console) {
  std::string k = WaitForChoice(console, {"Y", "y", "N", "n"});
  // False can only mean N or n, as nothing else is accepted.
  return k == "Y" || k == "y";
}

}  // namespace mw
