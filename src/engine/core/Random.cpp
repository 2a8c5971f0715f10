#include "engine/core/Random.h"

namespace eng {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(gen_);
}

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // 24 random bits over 2^24 - 1 steps, so both ends can come out.
  constexpr uint32_t kSteps = (1u << 24) - 1;
  uint32_t r = static_cast<uint32_t>(gen_() >> 40) & kSteps;
  return min + (max - min) * (static_cast<float>(r) / static_cast<float>(kSteps));
}

}  // namespace eng
