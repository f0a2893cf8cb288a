#pragma once
// The mouse of the sort's boxes: none is driven on the terminal.
namespace mw {

// Whether a mouse is present (it would be reset and its pointer hidden): never.
inline bool MouseReset() { return false; }

}  // namespace mw
