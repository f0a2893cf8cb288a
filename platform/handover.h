#pragma once
// What one program of the suite hands to the next one it starts: the screen
// (page 0 and the cursor) and the terminal settings from before the first
// program. Both travel in the environment, which exec keeps.
#include <string>
#include <string_view>

#include "terminal/screen.h"

namespace mw::handover {

inline constexpr const char* ScreenVar = "MW_SCREEN";
inline constexpr const char* TerminalVar = "MW_TERMINAL";
inline constexpr const char* KeysVar = "MW_KEYS";
// The terminal's description, read once a suite (platform/terminfo.h).
inline constexpr const char* TerminfoVar = "MW_TERMINFO";

struct ScreenState {
  Screen::Page page{};
  int row = 1;
  int col = 1;
};

std::string encodeScreen(const Screen::Page& page, int row, int col);
// False (and `out` untouched) for anything that is not a well-formed screen.
bool decodeScreen(std::string_view text, ScreenState& out);

std::string toHex(std::string_view bytes);
// False for odd lengths or non-hex digits.
bool fromHex(std::string_view hex, std::string& out);

// Typed keys the next program should read first; set by the terminal, taken
// by program start. Empty when no terminal is open.
using PendingKeys = std::string (*)();
void setPendingKeysSource(PendingKeys source);
std::string pendingKeys();

}  // namespace mw::handover
