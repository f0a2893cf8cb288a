#pragma once
// Key texts as the screens receive them: one character for Enter, Esc,
// Backspace and printable keys (code page 437 bytes); code 0 and a scan code
// for extended keys. Screens identify a key by the code of its last character.
#include <string>

namespace mw::key {

inline std::string extended(char scan) { return std::string{'\0', scan}; }

inline const std::string Enter = "\r";
inline const std::string Esc = "\x1b";
inline const std::string Backspace = "\b";
inline const std::string Tab = "\t";
inline const std::string F1 = extended(59);
inline const std::string F2 = extended(60);
inline const std::string F3 = extended(61);
inline const std::string F4 = extended(62);
inline const std::string F5 = extended(63);
inline const std::string F6 = extended(64);
inline const std::string F7 = extended(65);
inline const std::string F8 = extended(66);
inline const std::string F9 = extended(67);
inline const std::string F10 = extended(68);
inline const std::string Home = extended(71);
inline const std::string Up = extended(72);
inline const std::string PgUp = extended(73);
inline const std::string Left = extended(75);
inline const std::string Right = extended(77);
inline const std::string End = extended(79);
inline const std::string Down = extended(80);
inline const std::string PgDn = extended(81);
inline const std::string Ins = extended(82);
inline const std::string Del = extended(83);

// Code of the key's last character (0 for the empty text).
inline int code(const std::string& k) { return k.empty() ? 0 : static_cast<unsigned char>(k.back()); }
inline bool isExtended(const std::string& k) { return k.size() == 2 && k[0] == '\0'; }

}  // namespace mw::key
