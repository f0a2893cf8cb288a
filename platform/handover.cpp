/*
 * Turns a screen and its cursor into printable text and back, so that one program can pass them to
 * the next through the environment. encodeScreen packs each cell into two bytes and sends them
 * through toHex; decodeScreen checks tag, length, cursor and hex digits before it changes the
 * caller's state. Typed keys come separately, from a source function registered beforehand.
 */
#include "platform/handover.h"

namespace mw::handover {

namespace {
constexpr std::string_view kScreenTag = "S1:";
PendingKeys gPendingKeys = nullptr;

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::string toHex(std::string_view bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    // Made unsigned first: a char of 128 or more may be negative, and its shifted value would
    // index outside the digits.
    auto b = static_cast<unsigned char>(c);
    out += digits[b >> 4];
    out += digits[b & 0x0F];
  }
  return out;
}

bool fromHex(std::string_view hex, std::string& out) {
  if (hex.size() % 2 != 0) return false;
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    // "4f" gives 4 * 16 + 15 = 79. The bytes gather in a local string, so a bad digit further on
    // leaves the caller's output as it was.
    bytes += static_cast<char>(hi * 16 + lo);
  }
  out = std::move(bytes);
  return true;
}

// "S1:" row (2 digits) col (2 digits) then each cell's code and attribute in hex.
std::string encodeScreen(const Screen::Page& page, int row, int col) {
  std::string cells;
  cells.reserve(page.size() * 2);
  for (const Cell& c : page) {
    cells += static_cast<char>(c.ch);
    cells += static_cast<char>(c.attr);
  }
  char pos[5];
  // Always two digits, so row 7 is written "07"; this holds for positions from 0 to 99.
  pos[0] = static_cast<char>('0' + row / 10);
  pos[1] = static_cast<char>('0' + row % 10);
  pos[2] = static_cast<char>('0' + col / 10);
  pos[3] = static_cast<char>('0' + col % 10);
  pos[4] = '\0';
  return std::string(kScreenTag) + pos + toHex(cells);
}

bool decodeScreen(std::string_view text, ScreenState& out) {
  if (text.substr(0, kScreenTag.size()) != kScreenTag) return false;
  text.remove_prefix(kScreenTag.size());
  // Four digits of cursor position, then four hex digits per cell: two for the code and two for
  // the attribute. An exact length rules out a cut or extended text before anything is indexed.
  if (text.size() != 4 + Screen::Rows * Screen::Cols * 4) return false;
  for (int i = 0; i < 4; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  int row = (text[0] - '0') * 10 + (text[1] - '0');
  int col = (text[2] - '0') * 10 + (text[3] - '0');
  if (row < 1 || row > Screen::Rows || col < 1 || col > Screen::Cols) return false;
  std::string cells;
  if (!fromHex(text.substr(4), cells)) return false;
  // Nothing can be refused from here on, so the caller never sees a half-filled screen.
  for (std::size_t i = 0; i < out.page.size(); ++i) {
    out.page[i].ch = static_cast<std::uint8_t>(cells[2 * i]);
    out.page[i].attr = static_cast<std::uint8_t>(cells[2 * i + 1]);
  }
  out.row = row;
  out.col = col;
  return true;
}

void setPendingKeysSource(PendingKeys source) { gPendingKeys = source; }
// Without a registered source the answer is an empty string.
std::string pendingKeys() { return gPendingKeys ? gPendingKeys() : std::string{}; }

}  // namespace mw::handover
