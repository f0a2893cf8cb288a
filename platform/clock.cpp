/*
 * Gives today's local date through a replaceable clock: the shared pointer overrides the system
 * clock while a UseClock lives.
 */
#include "platform/clock.h"

#include <ctime>

namespace mw {

namespace {

class SystemClock : public Clock {
 public:
  LocalDay today() override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 become 2026 and 12.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  }
};

Clock* current = nullptr;

}  // namespace

Clock& dayClock() {
  static SystemClock system;
  return current ? *current : system;
}

// Remembering the previous clock lets replacements nest, as long as they end in reverse order.
UseClock::UseClock(Clock& replacement) : previous_(current) { current = &replacement; }
UseClock::~UseClock() { current = previous_; }

}  // namespace mw
