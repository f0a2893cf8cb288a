// The weight log's reader on any bytes: it names a damaged line or gives the
// weights, never another failure; what it read, written again, reads the
// same and whole (so dropping the damaged lines of any file leaves a whole
// one).
#include <cstdint>

#include "fuzz_support.h"
#include "store/weight_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = mwfuzz::textOf(data, size);
  const mw::WeightRead read = mw::parseWeights(text);
  if (read.damaged() != !read.damage.problem.empty()) __builtin_trap();
  const mw::WeightRead again = mw::parseWeights(mw::weightsText(read.log));
  if (again.damaged() || !(again.log == read.log)) __builtin_trap();
  for (const auto& [date, tenths] : read.log.weights)
    if (tenths <= 0 || tenths > mw::MaxWeightTenths || mw::weightFrom(mw::weightText(tenths)) != tenths)
      __builtin_trap();
  return 0;
}
