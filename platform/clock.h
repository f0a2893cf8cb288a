#pragma once
// The clock diary dates come from: today's date in the local time zone.
// Tests put a clock of their own in its place.
namespace mw {

struct LocalDay {
  int year = 1970, month = 1, day = 1;  // year in full, month and day from 1
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDay today() = 0;
};

// The clock in use: the system's unless a test has put another in place.
Clock& dayClock();

// A clock that always says the same day.
class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalDay day) : day_(day) {}
  LocalDay today() override { return day_; }

 private:
  LocalDay day_;
};

// Puts `replacement` in place of the clock in use while this object lives.
class UseClock {
 public:
  explicit UseClock(Clock& replacement);
  ~UseClock();
  UseClock(const UseClock&) = delete;
  UseClock& operator=(const UseClock&) = delete;

 private:
  Clock* previous_;
};

}  // namespace mw
