#pragma once
// The number of the error a call raises, or 0 when it raises none.
#include "base/error.h"

namespace mwtest {

template <typename F>
int errorOf(F&& f) {
  try {
    f();
  } catch (const mw::Error& e) {
    return e.number();
  }
  return 0;
}

}  // namespace mwtest
