#pragma once
// Vector steps the path movers share.
#include "engine/core/Math.h"

namespace path_math {

// `from` moved straight towards `to` by at most `maxStep`, landing on `to` when it is no
// farther than that.
inline eng::Vec3 MoveTowards(eng::Vec3 from, eng::Vec3 to, float maxStep) {
  eng::Vec3 d = to - from;
  float len = d.Length();
  if (len <= maxStep || len == 0) return to;
  return from + d * (maxStep / len);
}

// Spherical interpolation of two vectors from the origin: direction turned along the great
// circle, length blended linearly. t is clamped to 0..1.
eng::Vec3 Slerp(eng::Vec3 a, eng::Vec3 b, float t);

}  // namespace path_math
