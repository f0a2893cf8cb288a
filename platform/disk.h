#pragma once
// Disk queries of the sort: sizes of files, free space, and a memory-backed
// file system to sort on. A drive of the old suite is a folder here.
#include <cstdint>
#include <string>

namespace mw {

// Total size in bytes of all ordinary files that match `pattern` (shell
// wildcards * ? [..] allowed); 0 when none matches, when the pattern is empty
// or longer than 64 characters.
std::uint64_t MatchingFilesSize(const std::string& pattern);

// The first mounted, writable memory-backed file system (tmpfs) where this
// user may create files, or "" when there is none. Kernel interface trees
// (/proc, /sys) are never taken.
std::string FindRamDisk();

// Whether two paths lie on the same file system (a copy between them is not
// a move to faster storage).
bool SameFileSystem(const std::string& a, const std::string& b);

// The whole path of the folder the program works in, or "." when it cannot
// be told (the folder was removed under it).
std::string CurrentFolder();

// `name` as a pattern of MatchingFilesSize that matches only that very name.
std::string LiteralPattern(const std::string& name);

}  // namespace mw
