#pragma once
// Every call from the game into an outside service's client goes through CatchAll: a client
// that throws (a broken SDK, a missing native library, a bad answer) must never stop the
// game, so whatever it throws is dropped here. Returns false when the call threw.
#include <utility>

namespace svc {

template <class F>
bool CatchAll(F&& call) noexcept {
  try {
    std::forward<F>(call)();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace svc
