#include "platform/file_stamp.h"

#include <sys/stat.h>
#include <time.h>

#include <ctime>

namespace mw {

namespace {
// Longer than a step of the coarsest clock Linux stamps files with (a timer
// tick, 10 ms at 100 Hz), with room to spare.
constexpr std::int64_t ClockStepNs = 100'000'000;

std::int64_t ns(const struct timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }
}  // namespace

FileStamp fileStamp(const std::string& name) {
  FileStamp stamp;
  struct stat st {};
  if (name.empty() || ::stat(name.c_str(), &st) != 0) return stamp;
  stamp.exists = true;
  stamp.device = static_cast<std::uint64_t>(st.st_dev);
  stamp.inode = static_cast<std::uint64_t>(st.st_ino);
  stamp.size = static_cast<std::uint64_t>(st.st_size);
  stamp.modifiedNs = ns(st.st_mtim);
  stamp.changedNs = ns(st.st_ctim);
  return stamp;
}

std::string localTimeText(std::int64_t ns) {
  const time_t t = static_cast<time_t>(ns / 1000000000);
  struct tm tm {};
  localtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  return text;
}

std::int64_t fileClockNowNs() {
  struct timespec t {};
  ::clock_gettime(CLOCK_REALTIME, &t);
  return ns(t);
}

bool stampTooRecent(const FileStamp& stamp) {
  const std::int64_t settled = fileClockNowNs() - ClockStepNs;
  return stamp.modifiedNs >= settled || stamp.changedNs >= settled;
}

}  // namespace mw
