#pragma once
// The first step of every program: the data folder is this suite's alone.
#include <string>

#include "platform/folder_lock.h"
#include "terminal/console.h"

namespace mw {

// The line that says why the folder could not be locked at all ("Mealwise
// cannot lock this folder: mealwise.lck is a directory"); the program then
// ends with status 1 before it opens the screen, having written nothing.
std::string folderLockFailureText(const FolderHold& hold);

// With `hold` taken (not failed): true when this suite holds the current
// folder (a change a run that is gone cut short is then finished and its
// leftovers removed, see leftovers.h; the user is told of a change found). Otherwise the user is told that Mealwise is already open in
// this folder, with that process's id, and a key is waited for; the caller
// then ends with a non-zero status, having read and written nothing.
bool EnterDataFolder(Console& console, const FolderHold& hold);

// Whether the hold was taken by this program rather than handed over: this
// program is the first of its suite (it looks for what needs doing once).
bool SuiteStartsHere();

// The refusal itself, for the process `holder` (0 when it is not known).
void ShowFolderInUse(Console& console, long holder);

}  // namespace mw
