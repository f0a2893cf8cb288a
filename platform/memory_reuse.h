#pragma once
// How the programs take large blocks of memory. The meal file (up to 4 MB)
// is read whole, and read again after each write; a block mapped afresh for
// every read, and unmapped after it, costs a page fault per 4 KB, more than
// the read itself.

namespace mw {

// Large blocks come from the heap and freed ones stay there for the next:
// called once at the start of a program.
void KeepFreedMemory();

}  // namespace mw
