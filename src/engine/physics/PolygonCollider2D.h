#pragma once
// A simple polygon (convex or not) through `points`, in local units around the offset.
// Fewer than three distinct points, or no area, make a collider that touches nothing.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D() = default;
  explicit PolygonCollider2D(std::vector<Vec2> points_) : points(std::move(points_)) {}
  std::vector<Vec2> points;
  ColliderShape localShape() const override;
};

}  // namespace eng
