#pragma once
// The file a name stands for when it is a symbolic link: rewrites build the
// new file beside the target and rename it over the target, so the link
// stays and the file it points to keeps receiving the diary.
#include <string>

namespace mw {

// `name` itself when it is no link (or does not exist); otherwise the path
// its chain of links ends at (relative links taken from the folder of the
// link), which may itself not exist yet. A chain of more than 40 links is
// error 75, as the system reports a loop.
std::string linkTarget(const std::string& name);

}  // namespace mw
