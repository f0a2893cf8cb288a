#include "app/folder_guard.h"

#include <string>

#include "app/leftovers.h"
#include "platform/disk.h"
#include "platform/folder_lock.h"
#include "platform/program.h"
#include "ui/message_box.h"
#include "ui/tell_box.h"

namespace mw {

void ShowFolderInUse(Console& console, long holder) {
  Screen& s = console.screen();
  MessageBox(console);
  s.writeAt(11, 19, "Mealwise is already open in this folder", 7, 1);
  s.writeAt(12, 19, holder > 0 ? "(process " + std::to_string(holder) + ")." : "(in another process).", 7, 1);
  s.writeAt(14, 19, "Only one Mealwise can work on its files.", 7, 1);
  s.writeAt(15, 19, "Nothing has been changed.", 7, 1);
  s.writeAt(17, 19, "Press a key to leave.", 7, 1);
  console.waitKey();
}

std::string folderLockFailureText(const FolderHold& hold) {
  return "Mealwise cannot lock this folder: " + FolderLockFile + " " + hold.failure;
}

namespace {
bool startsHere = false;
}  // namespace

bool SuiteStartsHere() { return startsHere; }

bool EnterDataFolder(Console& console, const FolderHold& hold) {
  startsHere = hold.held && !hold.handedOver;
  if (!hold.held) {
    ShowFolderInUse(console, hold.holder);
    return false;
  }
  // No other run works in this folder now: what a dead one left can go.
  // A hold handed over came with a folder its first program cleaned.
  if (hold.handedOver) return true;
  const FileRecovery found = RemoveDeadLeftovers(FindRamDisk(), processId());
  if (!found.empty()) TellInBox(console, found.message());
  return true;
}

}  // namespace mw
