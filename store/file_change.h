#pragma once
// The one way the suite changes one or several files of the user's for
// good. Every new content is first staged: a complete, flushed new file
// beside the file it replaces (beside a link's target, so the link stays).
// A change of several files then records its intent, FileChangeIntent in
// the data folder: written whole and flushed, it names each staged file and
// its target in the order they are renamed (or the file that goes, for a
// removal), with the size and checksum of the new content and of the target
// as it was. Then the files are renamed (removed) in that order, their
// folders flushed once, and the intent removed.
//
// A run cut short anywhere leaves either no intent (every target as it
// was; the staged files are leftovers) or a whole intent, which the next
// start finishes: RecoverFileChanges. A change of one file needs no intent:
// its one rename is the change.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

// The intent of a change of several files, in the data folder.
inline const std::string FileChangeIntent = "mealwise.chg";
// Where a damaged intent is kept for the user to look at.
inline const std::string DamagedFileChangeIntent = FileChangeIntent + ".bad";

// The checksum the intent keeps of each content.
std::uint64_t contentChecksum(std::string_view bytes);

class FileChange {
 public:
  // `content` becomes the whole of `file` when the change is made; files
  // are renamed in the order they are put. A name with a tab or a line end
  // cannot be recorded: error 64 when made.
  FileChange& put(const std::string& file, std::string content);
  // `file` (the name itself, a link included) goes when the change is
  // made, in its turn among the renames; a missing file is no fault.
  FileChange& remove(const std::string& file);
  bool empty() const { return parts_.empty(); }

  // Makes the change. A failure while staging (a full disk) leaves every
  // file as it was and no staged file. A failure while renaming leaves the
  // intent, which the next change of this run or the next start finishes.
  // `afterRename(i)` runs after the i-th rename (from 0): tests stop there.
  void make(const std::function<void(std::size_t)>& afterRename = {});

 private:
  struct Part {
    std::string file;
    std::string content;
    bool removed = false;
  };
  std::vector<Part> parts_;
};

// The whole new content of one file, as a FileChange of that file alone.
void changeFile(const std::string& file, std::string_view content);

// What RecoverFileChanges found: the target files of a change it finished,
// and of one it had to leave as it was (with why).
struct FileRecovery {
  std::vector<std::string> finished;
  std::vector<std::string> leftAsTheyWere;
  std::string why;  // when leftAsTheyWere is not empty
  bool empty() const { return finished.empty() && leftAsTheyWere.empty(); }
  // The lines the user is told (46 characters each at most); none when empty.
  std::vector<std::string> message() const;
};

// A change cut short finished or left whole, as RecoverFileChanges does
// first; a reader of files a change may leave half made (the food bank)
// calls it, so that a change this run could not finish is finished before
// anything is read. Quiet: the one who saw the change fail was told then.
FileRecovery FinishCutShortChange();

// Run once when a program takes the folder (the lock held, so no other run
// works here): finishes a change whose intent is whole and whose staged
// files are all there and complete, with each target still as the change
// left it; a change that cannot be finished so is left as it was (its
// staged files removed) and said. A failure while finishing (a rename
// refused) keeps the intent and its staged files for a later start, and
// says so. Then the staged and new files of runs
// that are gone go, in the folder and beside the targets of its links. A
// run is gone when its process is, or when it is `ownPid` (a program
// started later in the same process finds the earlier one ended).
FileRecovery RecoverFileChanges(long ownPid);

}  // namespace mw
