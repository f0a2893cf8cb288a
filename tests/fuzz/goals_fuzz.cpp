// The goals reader on any bytes: it gives goals or names the line at fault,
// never another failure; goals that read are written back and read the same,
// and every amount it takes lies within the form's limits.
#include <cstdint>

#include "fuzz_support.h"
#include "store/goals.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = mwfuzz::textOf(data, size);
  const mw::GoalsRead read = mw::parseGoals(text);
  if (read.damaged()) {
    if (read.goals != mw::defaultGoals()) __builtin_trap();  // a damaged file stands for the defaults
    return 0;
  }
  for (const auto& amount : read.goals.amount)
    if (amount && !(*amount > 0 && *amount <= mw::MaxGoal)) __builtin_trap();
  const mw::GoalsRead again = mw::parseGoals(mw::goalsText(read.goals));
  if (again.damaged() || again.goals != read.goals) __builtin_trap();
  return 0;
}
