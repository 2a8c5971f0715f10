#include "engine/core/Random.h"

#include <algorithm>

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
  // Blend the ends rather than min + (max - min) * t: that sum can round just below max.
  float t = static_cast<float>(r) / static_cast<float>(kSteps);
  return std::clamp(min * (1.0f - t) + max * t, min, max);
}

}  // namespace eng
