/*
 * Fills in a circle outline from the current fields, still unscaled.
 */
#include "engine/physics/CircleCollider2D.h"

namespace eng {

ColliderShape CircleCollider2D::localShape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Circle;
  s.center = offset;
  s.radius = radius;
  return s;
}

}  // namespace eng
