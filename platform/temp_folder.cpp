/*
 * Makes a private folder by letting mkdtemp replace the six X's of the path in place.
 */
#include "platform/temp_folder.h"

#include <stdlib.h>

namespace mw {

std::string makeTempFolder(const std::string& parent, const std::string& prefix) {
  std::string path = parent + "/" + prefix + "XXXXXX";
  if (::mkdtemp(path.data()) == nullptr) return {};
  return path;
}

}  // namespace mw
