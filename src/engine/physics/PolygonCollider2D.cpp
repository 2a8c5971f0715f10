/*
 * Hands the outline and offset over unchecked; degenerate outlines are not filtered here.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace eng {

ColliderShape PolygonCollider2D::localShape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Polygon;
  s.center = offset;
  s.points = points;
  return s;
}

}  // namespace eng
