#pragma once
// The rewrite of a scratch file that every run writes before it reads it
// (date.tmp, total.tmp): a complete new file renamed over the old one, so a
// reader never sees a part of it, but not flushed to the disk. Losing it in
// a power cut loses nothing, and the flush would cost more than the rest of
// the key that writes it.
#include <string>
#include <string_view>

namespace mw {

void writeScratchFile(const std::string& name, std::string_view content);

}  // namespace mw
