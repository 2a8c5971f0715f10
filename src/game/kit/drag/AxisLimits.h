#pragma once
// The target rule the fixed drags share: an axis that is held is limited to its range of
// the rectangle; the other axis stays where the object is. With neither axis held the
// drag is free. z is always the raw value.
#include "engine/core/Math.h"

// Lower bound first, so a minimum above the maximum wins.
inline float LimitAxis(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

inline eng::Vec3 LimitedDragTarget(eng::Vec3 raw, eng::Vec3 current, bool onlyX, bool onlyY, eng::Vec3 minLimit,
                                   eng::Vec3 maxLimit) {
  if (!onlyX && !onlyY) return raw;
  eng::Vec3 target = raw;
  target.x = onlyX ? LimitAxis(raw.x, minLimit.x, maxLimit.x) : current.x;
  target.y = onlyY ? LimitAxis(raw.y, minLimit.y, maxLimit.y) : current.y;
  return target;
}
