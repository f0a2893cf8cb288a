#pragma once
// Bytes to the terminal, whole: the one writer of the terminal's output, safe
// to call from a signal handler.
#include <cstddef>
#include <string_view>

namespace mw::tty {

void write(const char* data, std::size_t size);
inline void write(std::string_view bytes) { write(bytes.data(), bytes.size()); }

}  // namespace mw::tty
