#pragma once
// A circle of `radius` local units around the collider's offset. Under a non-uniform scale
// the circle stays round, with the radius times the larger of |scale x| and |scale y|.
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius_) : radius(radius_) {}
  float radius = 0.5f;
  ColliderShape localShape() const override;
};

}  // namespace eng
