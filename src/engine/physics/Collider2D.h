#pragma once
// 2D collider components. A collider takes part in contacts and queries while it is enabled
// and its object is active; its outline follows the object's world position, rotation and
// lossy scale. See docs/engine-physics.md for trigger notifications and query orders.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace eng {

namespace physics_detail {
struct ColliderGeometry;
}
class PhysicsSystem;

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  // A trigger reports enter / stay / exit to both objects; two non-triggers report nothing.
  bool isTrigger = false;
  // Centre of the outline in the object's local units.
  Vec2 offset;

  // World axis-aligned bounds; a degenerate outline gives zero extents at its centre.
  Bounds bounds() const;
  // Whether the outline contains the world point (its edge counts as inside).
  bool OverlapPoint(Vec2 point) const;
  // The point of the outline nearest to `point`; the point itself when it is inside.
  // A degenerate outline answers with its centre.
  Vec2 ClosestPoint(Vec2 point) const;
  // False when scale or size make the outline empty: such a collider touches nothing.
  bool HasArea() const;

  // Taking part in contacts and queries (enabled, object active, not hidden).
  bool simulated() const { return registered_; }
  // Fixed at the first show; orders contacts, notifications and query results.
  uint64_t creationOrder() const { return creationOrder_; }

  // The outline in local units (offset applied), before the object's placement.
  virtual ColliderShape localShape() const = 0;

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  friend class PhysicsSystem;
  // Brings the world outline up to date with the transform and the shape fields;
  // true when it changed since the last call.
  bool SyncGeometry() const;
  physics_detail::ColliderGeometry& geometry() const { return *geometry_; }

  std::unique_ptr<physics_detail::ColliderGeometry> geometry_;
  bool registered_ = false;
  uint64_t creationOrder_ = 0;
};

}  // namespace eng
