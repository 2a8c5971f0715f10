#pragma once
// One live particle, as the player draws it, and the value ranges of a system's settings.
#include "engine/core/Math.h"

namespace eng {

struct Particle {
  Vec2 position;     // world units
  Vec2 velocity;     // world units per second
  float size = 0;    // world units: the longer side of the drawn sprite, which keeps its aspect
  float rotation = 0;         // degrees, counter-clockwise
  float angularVelocity = 0;  // degrees per second
  Color color;       // current colour, fade applied
  Color startColor;
  float age = 0;     // seconds
  float lifetime = 1;
  float startSize = 0;
};

// A value picked uniformly in [min, max] per particle; one number gives a constant.
struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float v) : min(v), max(v) {}
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle of the system
  int count = 0;
};

}  // namespace eng
