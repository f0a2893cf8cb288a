#pragma once
// The line printer: lines gathered and handed to the system's print spooler
// (the standard lp command) as one job. Tab columns become blanks; a form feed
// is character 12. No spooler, or a job it refuses, is error 25 (24 or 27
// where that is what happened).
#include <string>
#include <string_view>

namespace mw {

class Printer {
 public:
  void print(std::string_view text);      // no line end
  void printLine(std::string_view text);  // with a line end
  void tab(int column);                   // pads with blanks up to that column
  void formFeed() { print("\f"); }
  // Sends the job; raises 25/24/27 on failure.
  void finish();
  const std::string& job() const { return job_; }

 private:
  std::string job_;
  int column_ = 1;
};

}  // namespace mw
