#pragma once
// Integer sums that stop at the ends of int instead of wrapping: stored numbers come from a
// file a player can edit, so a sum near the limit must not turn negative.
#include <limits>

inline int SaturatingAdd(int a, int b) {
  int out = 0;
  if (!__builtin_add_overflow(a, b, &out)) return out;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
