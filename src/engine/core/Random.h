#pragma once
// The engine's one seeded random generator: the same seed gives the same game.
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }
  // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [min, max], both ends included.
  float Range(float min, float max);
  // Float in [0, 1], both ends included.
  float Value() { return Range(0.0f, 1.0f); }
  std::mt19937_64& generator() { return gen_; }

 private:
  std::mt19937_64 gen_;
};

}  // namespace eng
