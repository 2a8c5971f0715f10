/*
 * Keeps a collider's outline as Box2D shapes that follow its object, worked out on demand. The
 * geometric queries first call SyncGeometry, which returns at once while the transform version and
 * the local shape are unchanged. Otherwise PlacementOf splits the transform into a rigid placement
 * and a linear part, and BuildPieces remakes the shapes only when the linear part or the local
 * shape differs. Being shown or hidden registers or unregisters the collider with the physics
 * system, for which the changed and moved flags are left set.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/ShapeBuilder.h"

namespace eng {

using physics_detail::ColliderGeometry;

namespace {

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

struct Placement {
  b2Vec2 position;
  float angle = 0;                 // radians about z
  float linear[4] = {1, 0, 0, 1};  // local units to the body frame
};

// The object's world placement split into a rigid part Box2D moves cheaply (position and
// angle about z) and a linear part baked into the shapes (lossy scale, mirroring, tilt about
// x or y). A plain z rotation leaves the linear part unchanged, so moving and spinning
// objects never rebuild their shapes.
Placement PlacementOf(const Transform& t) {
  Placement p;
  Vec3 pos = t.position();
  Quat q = t.rotation();
  Vec3 s = t.lossyScale();
  p.position = {pos.x, pos.y};
  Vec2 ux = q.Rotate({1, 0, 0}).xy();
  Vec2 uy = q.Rotate({0, 1, 0}).xy();
  // The angle comes from the turned x axis. When a tilt leaves that axis no length in the plane,
  // the y axis serves instead: at angle a it points to (-sin a, cos a), hence the swapped
  // arguments. With neither usable the angle stays 0.
  if (ux.Length() > 1e-4f)
    p.angle = std::atan2(ux.y, ux.x);
  else if (uy.Length() > 1e-4f)
    p.angle = std::atan2(-uy.x, uy.y);
  float c = std::cos(p.angle), sn = std::sin(p.angle);
  // With scale (2, 3) and a turn of 90 degrees, ex is (0, 2) and ey is (-3, 0); turning them back
  // gives linear {2, 0, 0, 3}, the same as without the turn.
  Vec2 ex = ux * s.x, ey = uy * s.y;
  // R(-angle) * [ex ey]
  p.linear[0] = c * ex.x + sn * ex.y;
  p.linear[1] = c * ey.x + sn * ey.y;
  p.linear[2] = -sn * ex.x + c * ex.y;
  p.linear[3] = -sn * ey.x + c * ey.y;
  // Float noise from the split must not turn a plain box into a skewed one.
  float mag = std::fabs(s.x) + std::fabs(s.y);
  // BuildPieces compares the off-diagonal terms with exactly 0 to choose the plain box.
  for (float& v : p.linear)
    if (std::fabs(v) <= 1e-6f * mag) v = 0;
  return p;
}

bool SameLinear(const float* a, const float* b) {
  for (int i = 0; i < 4; ++i) {
    // The tolerance is absolute for entries up to 1 and grows with larger ones, so rounding from a
    // spin does not trigger a rebuild.
    float tol = 1e-6f * std::max({1.0f, std::fabs(a[i]), std::fabs(b[i])});
    if (std::fabs(a[i] - b[i]) > tol) return false;
  }
  return true;
}

b2Vec2 Apply(const float* m, Vec2 v) { return {m[0] * v.x + m[1] * v.y, m[2] * v.x + m[3] * v.y}; }

void BuildPieces(ColliderGeometry& g, const Vec3& lossyScale) {
  g.polygons.clear();
  g.circles.clear();
  const ColliderShape& s = g.shape;
  const float* m = g.linear;
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      Vec2 h = s.size * 0.5f;
      if (m[1] == 0 && m[2] == 0) {
        physics_detail::AppendBox(h.x * m[0], h.y * m[3], Apply(m, s.center), g.polygons);
      } else {
        // Off-diagonal terms shear the box into a parallelogram, so its corners are mapped one by
        // one.
        std::vector<b2Vec2> corners;
        for (Vec2 d : {Vec2(-h.x, -h.y), Vec2(h.x, -h.y), Vec2(h.x, h.y), Vec2(-h.x, h.y)})
          corners.push_back(Apply(m, s.center + d));
        physics_detail::AppendConvex(corners, g.polygons);
      }
      break;
    }
    case ColliderShape::Kind::Circle: {
      // A radius of 0.5 under scale (2, -3) becomes 1.5.
      float r = std::fabs(s.radius) * std::max(std::fabs(lossyScale.x), std::fabs(lossyScale.y));
      // Written as a negation so that a NaN radius, which fails the comparison, leaves the circle
      // out too.
      if (!(r > physics_detail::kMinExtent) || !std::isfinite(r)) break;
      b2CircleShape c;
      c.m_p = Apply(m, s.center);
      c.m_radius = r;
      g.circles.push_back(c);
      break;
    }
    case ColliderShape::Kind::Polygon: {
      std::vector<b2Vec2> pts;
      pts.reserve(s.points.size());
      for (Vec2 p : s.points) pts.push_back(Apply(m, p + s.center));
      physics_detail::AppendPolygon(std::move(pts), g.polygons);
      break;
    }
  }
}

}  // namespace

Collider2D::Collider2D() : geometry_(std::make_unique<ColliderGeometry>()) {}

Collider2D::~Collider2D() {
  if (registered_)
    if (auto* sys = engine().findSystem<PhysicsSystem>()) sys->Forget(*this);
}

void Collider2D::OnShow() { engine().system<PhysicsSystem>().Register(*this); }

void Collider2D::OnHide() {
  if (auto* sys = engine().findSystem<PhysicsSystem>()) sys->Unregister(*this);
}

bool Collider2D::SyncGeometry() const {
  ColliderGeometry& g = *geometry_;
  const Transform& t = transform();
  uint64_t version = t.version();
  // Built anew on each call and compared by value: the shape fields are public, and writing to
  // them does not touch the transform's version.
  ColliderShape shape = localShape();
  if (g.valid && version == g.transformVersion && shape == g.shape) return false;

  Placement p = PlacementOf(t);
  // A move or a turn about z fails all three tests and only updates the placement below.
  bool rebuild = !g.valid || !(shape == g.shape) || !SameLinear(p.linear, g.linear);
  if (rebuild) {
    g.shape = std::move(shape);
    std::copy(std::begin(p.linear), std::end(p.linear), g.linear);
    BuildPieces(g, t.lossyScale());
  }
  g.placement.Set(p.position, p.angle);
  g.transformVersion = version;
  g.valid = true;
  // Set even when no piece was built, because bounds and ClosestPoint answer with it for an empty
  // outline.
  g.worldCenter = b2Mul(g.placement, Apply(g.linear, g.shape.center));
  bool first = true;
  g.ForEachPiece([&](const b2Shape& piece) {
    b2AABB box;
    piece.ComputeAABB(&box, g.placement, 0);
    if (first)
      g.aabb = box;
    else
      g.aabb.Combine(box);
    first = false;
  });
  // A non-finite placement (NaN or infinite position or scale) must not reach the broad phase.
  if (!first && !(std::isfinite(g.aabb.lowerBound.x) && std::isfinite(g.aabb.lowerBound.y) &&
                  std::isfinite(g.aabb.upperBound.x) && std::isfinite(g.aabb.upperBound.y))) {
    // Without pieces the outline counts as empty, so queries skip the bad box. As valid is false,
    // each later call takes the full path until the placement is finite.
    g.polygons.clear();
    g.circles.clear();
    g.valid = false;  // rebuild the pieces once the placement is sound again
  }
  // Set here but not cleared, so a query that syncs first and ignores the return value does not
  // hide the change from the physics system.
  g.changed = true;
  g.moved = true;
  return true;
}

Bounds Collider2D::bounds() const {
  SyncGeometry();
  const ColliderGeometry& g = *geometry_;
  if (g.empty()) return {Vec3(g.worldCenter.x, g.worldCenter.y, 0), Vec3()};
  return Bounds::FromMinMax({g.aabb.lowerBound.x, g.aabb.lowerBound.y}, {g.aabb.upperBound.x, g.aabb.upperBound.y});
}

bool Collider2D::HasArea() const {
  SyncGeometry();
  return !geometry_->empty();
}

bool Collider2D::OverlapPoint(Vec2 point) const {
  SyncGeometry();
  const ColliderGeometry& g = *geometry_;
  bool inside = false;
  b2Vec2 p = ToB2(point);
  g.ForEachPiece([&](const b2Shape& piece) { inside = inside || piece.TestPoint(g.placement, p); });
  return inside;
}

Vec2 Collider2D::ClosestPoint(Vec2 point) const {
  SyncGeometry();
  const ColliderGeometry& g = *geometry_;
  if (g.empty()) return {g.worldCenter.x, g.worldCenter.y};
  if (OverlapPoint(point)) return point;
  b2Vec2 p = ToB2(point);
  float best = INFINITY;
  b2Vec2 nearest = g.worldCenter;
  g.ForEachPiece([&](const b2Shape& piece) {
    b2DistanceInput in;
    in.proxyA.Set(&piece, 0);
    // The point goes in as a shape with one vertex and radius 0. With useRadii on, pointA lies on
    // a circle's edge and not at its centre.
    in.proxyB.Set(&p, 1, 0.0f);
    in.transformA = g.placement;
    in.transformB.SetIdentity();
    in.useRadii = true;
    b2SimplexCache cache;
    // A count of 0 makes b2Distance start afresh for this piece, with no earlier simplex to read.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    if (out.distance < best) {
      best = out.distance;
      nearest = out.pointA;
    }
  });
  return {nearest.x, nearest.y};
}

}  // namespace eng
