/*
 * Finds the folder of the suite's programs, prepares and checks the data folder, and replaces the
 * running process with another program. Problems with folders or with starting a program are
 * raised as numbered errors that carry the system's message.
 */
#include "platform/launch.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "base/error.h"
#include "platform/program.h"

namespace mw {

std::string suiteFolder() {
  const std::string here = programFolder();
  // An executable mwstart beside this program marks the suite's own folder; otherwise the
  // installed layout applies, so /usr/bin leads to /usr/lib/mealwise.
  if (::access((here + "/mwstart").c_str(), X_OK) == 0) return here;
  std::error_code ec;
  std::filesystem::path installed = std::filesystem::weakly_canonical(here + "/../lib/mealwise", ec);
  return ec ? here + "/../lib/mealwise" : installed.string();
}

bool isFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

void makeFolders(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) raiseErrno(ec.value(), "cannot make the data folder " + path + ": " + ec.message(), err::PathNotFound);
  // Confirms that the path really ends as a folder, even when the creation reported no error.
  if (!isFolder(path)) raise(err::PathNotFound, "cannot make the data folder " + path + ": not a folder");
}

void checkWritableFolder(const std::string& path) {
  if (::access(path.c_str(), W_OK | X_OK) == 0) return;
  // Saved at once, since building the message could change errno.
  const int e = errno;
  raiseErrno(e, "the data folder " + path + " cannot be written: " + std::generic_category().message(e),
             err::PermissionDenied);
}

namespace {

[[noreturn]] void fail(const std::string& what, int fallback) {
  int e = errno;
  raiseErrno(e, what + ": " + std::generic_category().message(e), fallback);
}

}  // namespace

void runProgramIn(const std::string& folder, const std::string& name, const std::string& workFolder) {
  const std::string path = folder + "/" + name;
  // Checked before the change of folder, so a program that cannot be run leaves the working folder
  // as it was.
  if (::access(path.c_str(), X_OK) != 0) fail("cannot start " + path, err::FileNotFound);
  if (::chdir(workFolder.c_str()) != 0) fail("cannot work in " + workFolder, err::PathNotFound);
  std::string arg0 = name;
  char* argv[] = {arg0.data(), nullptr};
  ::execv(path.c_str(), argv);
  // Reached only when execv failed, because success never returns; the working folder has already
  // changed by then.
  fail("cannot start " + path, err::FileNotFound);
}

}  // namespace mw
