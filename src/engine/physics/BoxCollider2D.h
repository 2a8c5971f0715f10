#pragma once
// A rectangle of `size` local units centred on the collider's offset.
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 size_) : size(size_) {}
  Vec2 size{1, 1};
  ColliderShape localShape() const override;
};

}  // namespace eng
