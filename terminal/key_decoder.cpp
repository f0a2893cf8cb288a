#include "terminal/key_decoder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "terminal/cp437.h"
#include "terminal/keys.h"

namespace mw {

namespace {

using Step = KeyDecoder::Step;

Step keyOf(std::string k, std::size_t length) { return Step{Step::Key, length, std::move(k)}; }
Step swallow(std::size_t length) { return Step{Step::Swallow, length, {}}; }
Step incomplete() { return Step{Step::Incomplete, 0, {}}; }

// Longest escape sequence we wait for; anything longer is noise.
constexpr std::size_t kMaxSequence = 32;

// The key of a "CSI n ~" sequence (also rxvt's $, ^ and @ forms).
std::string tildeKey(int n) {
  switch (n) {
    case 1:
    case 7: return key::Home;
    case 2: return key::Ins;
    case 3: return key::Del;
    case 4:
    case 8: return key::End;
    case 5: return key::PgUp;
    case 6: return key::PgDn;
    case 11: return key::F1;
    case 12: return key::F2;
    case 13: return key::F3;
    case 14: return key::F4;
    case 15: return key::F5;
    case 17: return key::F6;
    case 18: return key::F7;
    case 19: return key::F8;
    case 20: return key::F9;
    case 21: return key::F10;
    default: return {};
  }
}

// Keys named by a final letter, shared by the CSI and SS3 forms.
std::string letterKey(char f) {
  switch (f) {
    case 'A':
    case 'a': return key::Up;
    case 'B':
    case 'b': return key::Down;
    case 'C':
    case 'c': return key::Right;
    case 'D':
    case 'd': return key::Left;
    case 'H': return key::Home;
    case 'F': return key::End;
    case 'P': return key::F1;
    case 'Q': return key::F2;
    case 'R': return key::F3;
    case 'S': return key::F4;
    default: return {};
  }
}

// The keypad in application mode (SS3 forms only).
std::string keypadKey(char f) {
  switch (f) {
    case 'M': return key::Enter;
    case 'I': return key::Tab;
    case 'X': return "=";
    case 'j': return "*";
    case 'k': return "+";
    case 'l': return ",";
    case 'm': return "-";
    case 'n': return ".";
    case 'o': return "/";
    default:
      if (f >= 'p' && f <= 'y') return std::string(1, static_cast<char>('0' + (f - 'p')));
      return {};
  }
}

bool isParam(unsigned char c) { return c >= 0x30 && c <= 0x3F; }
bool isIntermediate(unsigned char c) { return c >= 0x20 && c <= 0x2F; }
bool isFinal(unsigned char c) { return c >= 0x40 && c <= 0x7E; }

// ESC [ ... : `b` starts with ESC [.
Step decodeCsi(std::string_view b) {
  if (b.size() < 3) return incomplete();
  // Linux console F1 to F5: ESC [ [ A to ESC [ [ E.
  if (b[2] == '[') {
    if (b.size() < 4) return incomplete();
    if (b[3] >= 'A' && b[3] <= 'E') return keyOf(key::extended(keycode::F1 + (b[3] - 'A')), 4);
    return isFinal(static_cast<unsigned char>(b[3])) ? swallow(4) : swallow(3);
  }
  std::size_t i = 2;
  while (i < b.size() && isParam(static_cast<unsigned char>(b[i]))) ++i;
  std::string_view params = b.substr(2, i - 2);
  // rxvt ends modified editing keys with $ (Shift); an intermediate otherwise.
  if (i < b.size() && b[i] == '$' && !params.empty() && params.front() >= '0' && params.front() <= '9') {
    ++i;
    int n = std::atoi(std::string(params).c_str());
    std::string k = tildeKey(n);
    return k.empty() ? swallow(i) : keyOf(k, i);
  }
  while (i < b.size() && isIntermediate(static_cast<unsigned char>(b[i]))) ++i;
  if (i >= b.size()) return b.size() >= kMaxSequence ? swallow(b.size()) : incomplete();
  unsigned char f = static_cast<unsigned char>(b[i]);
  if (!isFinal(f)) return swallow(i);  // broken off: drop what came before the stray byte
  std::size_t length = i + 1;
  bool privateParams = !params.empty() && (params.front() < '0' || params.front() > ';');
  if (privateParams || i != 2 + params.size()) return swallow(length);
  // What st and its kin send for Ins and Del outside keypad-transmit mode
  // (the insert mode's set, the delete-character control); a hundred
  // terminfo entries name CSI P the Del key.
  if (f == 'h' && params == "4") return keyOf(key::Ins, length);
  if (f == 'P' && params.empty()) return keyOf(key::Del, length);
  int n = params.empty() ? 1 : std::atoi(std::string(params).c_str());
  std::string k;
  if (f == '~' || f == '^' || f == '@') {
    k = tildeKey(n);
  } else {
    k = letterKey(static_cast<char>(f));
  }
  return k.empty() ? swallow(length) : keyOf(k, length);
}

// ESC O ... : `b` starts with ESC O.
Step decodeSs3(std::string_view b) {
  std::size_t i = 2;
  // Some terminals put a modifier between O and the final (ESC O 5 A).
  while (i < b.size() && (std::isdigit(static_cast<unsigned char>(b[i])) || b[i] == ';')) ++i;
  if (i >= b.size()) return b.size() >= kMaxSequence ? swallow(b.size()) : incomplete();
  unsigned char f = static_cast<unsigned char>(b[i]);
  if (!isFinal(f)) return swallow(i);
  std::size_t length = i + 1;
  std::string k = letterKey(static_cast<char>(f));
  if (k.empty()) k = keypadKey(static_cast<char>(f));
  return k.empty() ? swallow(length) : keyOf(k, length);
}

Step decodeUtf8(std::string_view b) {
  unsigned char lead = static_cast<unsigned char>(b[0]);
  std::size_t length;
  char32_t cp;
  char32_t least;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, least = 0x10000;
  } else {
    return swallow(1);
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= b.size()) return incomplete();
    unsigned char c = static_cast<unsigned char>(b[i]);
    if ((c & 0xC0) != 0x80) return swallow(i);
    cp = (cp << 6) | (c & 0x3F);
  }
  if (cp < least) return swallow(length);
  auto code = cp437::fromCodePoint(cp);
  if (!code) return swallow(length);
  return keyOf(std::string(1, static_cast<char>(*code)), length);
}

// One byte of a legacy codeset: a character with a code page 437 code or nothing.
Step decodeLegacy(std::string_view b, Codeset set) {
  auto code = fromLegacyByte(set, static_cast<std::uint8_t>(b[0]));
  if (!code) return swallow(1);
  return keyOf(std::string(1, static_cast<char>(*code)), 1);
}

// The terminal's own sequences: the longest that `b` starts with, or
// Incomplete while `b` is the start of one (nothing when neither).
std::optional<Step> decodeFromTable(std::string_view b, const KeyTable& table) {
  const KeySequence* best = nullptr;
  bool longer = false;
  for (const KeySequence& k : table) {
    if (b.size() >= k.bytes.size()) {
      if (b.substr(0, k.bytes.size()) == k.bytes && (!best || k.bytes.size() > best->bytes.size())) best = &k;
    } else if (std::string_view(k.bytes).substr(0, b.size()) == b) {
      longer = true;
    }
  }
  if (best) return keyOf(best->key, best->bytes.size());
  if (longer) return incomplete();
  return std::nullopt;
}

}  // namespace

Step KeyDecoder::decode(std::string_view b, Codeset set, const KeyTable& table) {
  if (b.empty()) return incomplete();
  unsigned char c = static_cast<unsigned char>(b[0]);
  if (c == 0x1B) {
    if (auto s = decodeFromTable(b, table)) return *s;
    if (b.size() < 2) return incomplete();
    if (b[1] == '[') return decodeCsi(b);
    if (b[1] == 'O') return decodeSs3(b);
    if (b[1] == 0x1B) return keyOf(key::Esc, 1);  // Esc pressed twice
    // Esc with another key at once is an Alt combination, which has no key text.
    if (static_cast<unsigned char>(b[1]) >= 0x80) {
      if (set != Codeset::Utf8) return swallow(2);
      Step s = decodeUtf8(b.substr(1));
      if (s.kind == Step::Incomplete) return s;
      return swallow(1 + std::max<std::size_t>(s.length, 1));
    }
    return swallow(2);
  }
  if (c == 0x7F || c == 0x08) return keyOf(key::Backspace, 1);
  if (c == 0x0D || c == 0x0A) return keyOf(key::Enter, 1);
  if (c == 0x00) return swallow(1);
  if (c < 0x80) return keyOf(std::string(1, static_cast<char>(c)), 1);
  return set == Codeset::Utf8 ? decodeUtf8(b) : decodeLegacy(b, set);
}

void KeyDecoder::feed(std::uint8_t byte, std::int64_t nowUs) {
  bytes_ += static_cast<char>(byte);
  lastByteUs_ = nowUs;
}

void KeyDecoder::feed(std::string_view bytes, std::int64_t nowUs) {
  for (char c : bytes) feed(static_cast<std::uint8_t>(c), nowUs);
}

void KeyDecoder::drop(std::size_t n) {
  n = std::min(n, bytes_.size());
  bytes_.erase(0, n);
}

std::int64_t KeyDecoder::waitFor() const {
  return bytes_.size() == 1 && bytes_[0] == '\x1b' ? LoneEscWaitUs : SplitWaitUs;
}

std::string KeyDecoder::next(std::int64_t nowUs) {
  while (!bytes_.empty()) {
    Step s = decode(bytes_, codeset_, table_);
    if (s.kind == Step::Key) {
      drop(s.length);
      return s.key;
    }
    if (s.kind == Step::Swallow) {
      drop(s.length);
      continue;
    }
    // Incomplete: wait for the next byte until the time is up.
    if (nowUs - lastByteUs_ < waitFor()) return {};
    if (bytes_.size() == 1 && bytes_[0] == '\x1b') {
      drop(1);
      return key::Esc;
    }
    // A sequence broken off: an Esc with a partial tail is dropped whole, a
    // partial UTF-8 character loses its lead byte.
    drop(bytes_[0] == '\x1b' ? bytes_.size() : 1);
  }
  return {};
}

std::int64_t KeyDecoder::waitUs(std::int64_t nowUs) const {
  if (bytes_.empty()) return -1;
  if (decode(bytes_, codeset_, table_).kind != Step::Incomplete) return 0;
  return std::max<std::int64_t>(waitFor() - (nowUs - lastByteUs_), 0);
}

}  // namespace mw
