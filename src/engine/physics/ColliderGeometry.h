#pragma once
// A collider's outline as Box2D shapes in the collider's body frame, the body frame's world
// placement, and the bookkeeping the physics system needs. Internal to the physics module.
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cstdint>
#include <vector>

#include "engine/physics/ColliderShape.h"

namespace eng::physics_detail {

struct ColliderGeometry {
  // What the outline was last built from.
  bool valid = false;
  uint64_t transformVersion = 0;
  ColliderShape shape;
  float linear[4] = {1, 0, 0, 1};  // local units to body frame (row-major 2x2)

  // The outline: convex pieces and at most one circle, placed by `placement`.
  std::vector<b2PolygonShape> polygons;
  std::vector<b2CircleShape> circles;
  b2Transform placement;
  b2AABB aabb;           // world, exact; meaningful when !empty()
  b2Vec2 worldCenter;    // the offset's world position (answer for degenerate outlines)

  // Physics system state.
  int proxyId = -1;           // broad-phase proxy; -1 when not simulated or empty
  b2Vec2 proxyCenter{0, 0};   // centre of `aabb` when the proxy was last placed
  bool changed = false;       // moved or reshaped since the system last looked
  bool moved = false;         // moved since the last contact update

  bool empty() const { return polygons.empty() && circles.empty(); }
  template <class Fn>
  void ForEachPiece(Fn&& fn) const {
    for (auto& p : polygons) fn(static_cast<const b2Shape&>(p));
    for (auto& c : circles) fn(static_cast<const b2Shape&>(c));
  }
};

}  // namespace eng::physics_detail
