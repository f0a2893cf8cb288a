#pragma once
// One suite per data folder. The first program of a suite locks a file in
// the data folder (flock) and writes its process id into it; the lock's
// descriptor passes through the exec of every program started after it, so
// the hold lasts from mwstart to the last mwmenu. A second suite finds the
// lock taken and is refused; a lock whose process is gone is no lock at all
// (the kernel drops it), so a stale lock file is simply taken over.
// The hold never fails open: a lock file that is not a plain file of its
// own (a directory, a link, a device), cannot be opened for writing, or
// cannot be locked, is a refusal with its reason, and nothing is written.
#include <string>

namespace mw {

inline const std::string FolderLockFile = "mealwise.lck";

struct FolderHold {
  bool held = false;
  long holder = 0;          // when refused: the process that has the folder (0 when unknown)
  bool handedOver = false;  // held already by the program that started this one
  // When the lock could not be had at all (neither held nor held by another
  // suite): why, in the user's words ("is a directory"); else empty.
  std::string failure;
};

// The lock call itself (flock, exclusive, not waiting), put in place of the
// real one by a test of a file system without locks; the real one when null.
using LockCall = int (*)(int fd);
void useLockCall(LockCall call);

// Takes the hold of the current folder for this process, or finds it
// already held by the program that started this one.
FolderHold holdDataFolder();

// Gives the hold up (tests end a suite this way without ending the process).
void releaseDataFolder();

// Called right before exec (true): the hold's descriptor stays open in the
// program that replaces this one, while every other file is closed on exec;
// and after an exec that failed (false), so that no other program this one
// starts (the printer's) gets it.
void keepDataFolderAcrossExec(bool keep);

}  // namespace mw
