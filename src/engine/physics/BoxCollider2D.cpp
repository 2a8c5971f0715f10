/*
 * Fills in a box outline from the current fields, still unscaled.
 */
#include "engine/physics/BoxCollider2D.h"

namespace eng {

ColliderShape BoxCollider2D::localShape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = offset;
  s.size = size;
  return s;
}

}  // namespace eng
