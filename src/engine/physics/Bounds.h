#pragma once
// An axis-aligned box in world units: what a collider's bounds() reports.
#include "engine/core/Math.h"

namespace eng {

struct Bounds {
  Vec3 center;
  Vec3 extents;  // half the size

  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  bool Contains(Vec2 p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
           p.y <= center.y + extents.y;
  }
  static Bounds FromMinMax(Vec2 lo, Vec2 hi) {
    return {Vec3((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, 0), Vec3((hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f, 0)};
  }
};

}  // namespace eng
