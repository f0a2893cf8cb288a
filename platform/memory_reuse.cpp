#include "platform/memory_reuse.h"

#include <malloc.h>

namespace mw {

void KeepFreedMemory() {
  // Above any file of the suite (the largest meal file is 4.2 MB, copies of
  // it and its index included).
  constexpr int Threshold = 64 << 20;
  mallopt(M_MMAP_THRESHOLD, Threshold);
  mallopt(M_TRIM_THRESHOLD, 2 * Threshold);
}

}  // namespace mw
