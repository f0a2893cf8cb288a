#pragma once
// Every failure in the suite is one of these: a numbered error raised where it
// happens and caught by the program's one handler. No routine returns error codes.
#include <exception>
#include <string>

namespace mw {

namespace err {
inline constexpr int NoMoreData = 4;
inline constexpr int IllegalCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int IndexOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int OutOfTextSpace = 14;
inline constexpr int DeviceTimeout = 24;
inline constexpr int DeviceFault = 25;
inline constexpr int OutOfPaper = 27;
inline constexpr int BadFileNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int BadFileMode = 54;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIO = 57;
inline constexpr int FileExists = 58;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEnd = 62;
inline constexpr int BadRecordNumber = 63;
inline constexpr int BadFileName = 64;
inline constexpr int TooManyFiles = 67;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int DiskMediaError = 72;
inline constexpr int RenameAcrossDisks = 74;
inline constexpr int PathAccess = 75;
inline constexpr int PathNotFound = 76;
}  // namespace err

class Error : public std::exception {
 public:
  explicit Error(int number, std::string detail = {}, std::string note = {});
  int number() const noexcept { return number_; }
  // What the user is told besides the number, naming the file or field at
  // fault (lines split by '\n'); empty for most errors.
  const std::string& note() const noexcept { return note_; }
  // A developer's note on where it happened; never shown on the user's screen.
  const std::string& detail() const noexcept { return detail_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  int number_;
  std::string detail_;
  std::string note_;
  std::string what_;
};

[[noreturn]] void raise(int number, std::string detail = {});
// A failure the user must be told about in words: a damaged or unusable file
// of theirs, named in `note`.
[[noreturn]] void raiseNoted(int number, std::string note);

// The error number that a failed system call's errno stands for.
int errorFromErrno(int errnoValue, int fallback = err::DeviceIO);
[[noreturn]] void raiseErrno(int errnoValue, std::string detail = {}, int fallback = err::DeviceIO);

}  // namespace mw
