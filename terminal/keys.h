#pragma once
// Key texts as the screens receive them: one character for Enter, Esc,
// Backspace and printable keys (code page 437 bytes); code 0 and a scan code
// for extended keys. Screens identify a key by the code of its last character.
#include <string>

namespace mw::keycode {

// Codes of the last character of a key's text, for the screens that tell
// keys apart by code (where "H" acts as Up and "R" as Ins). The extended
// keys' codes are their scan codes.
inline constexpr int Enter = 13, Esc = 27;
inline constexpr int F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67, F10 = 68;
inline constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80, PgDn = 81;
inline constexpr int Ins = 82, Del = 83;

}  // namespace mw::keycode

namespace mw::key {

inline std::string extended(int scan) { return std::string{'\0', static_cast<char>(scan)}; }

inline const std::string Enter = "\r";
inline const std::string Esc = "\x1b";
inline const std::string Backspace = "\b";
inline const std::string Tab = "\t";
inline const std::string F1 = extended(keycode::F1);
inline const std::string F2 = extended(keycode::F2);
inline const std::string F3 = extended(keycode::F3);
inline const std::string F4 = extended(keycode::F4);
inline const std::string F5 = extended(keycode::F5);
inline const std::string F6 = extended(keycode::F6);
inline const std::string F7 = extended(keycode::F7);
inline const std::string F8 = extended(keycode::F8);
inline const std::string F9 = extended(keycode::F9);
inline const std::string F10 = extended(keycode::F10);
inline const std::string Home = extended(keycode::Home);
inline const std::string Up = extended(keycode::Up);
inline const std::string PgUp = extended(keycode::PgUp);
inline const std::string Left = extended(keycode::Left);
inline const std::string Right = extended(keycode::Right);
inline const std::string End = extended(keycode::End);
inline const std::string Down = extended(keycode::Down);
inline const std::string PgDn = extended(keycode::PgDn);
inline const std::string Ins = extended(keycode::Ins);
inline const std::string Del = extended(keycode::Del);

// Code of the key's last character (0 for the empty text).
inline int code(const std::string& k) { return k.empty() ? 0 : static_cast<unsigned char>(k.back()); }
inline bool isExtended(const std::string& k) { return k.size() == 2 && k[0] == '\0'; }

}  // namespace mw::key
