#pragma once
// The local outline a collider component describes, before its object's placement is applied.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct ColliderShape {
  enum class Kind { Box, Circle, Polygon };
  Kind kind = Kind::Box;
  Vec2 center;                // local units; the collider's offset
  Vec2 size;                  // Box
  float radius = 0;           // Circle
  std::vector<Vec2> points;   // Polygon, local units, offset not yet added
  bool operator==(const ColliderShape&) const = default;
};

}  // namespace eng
