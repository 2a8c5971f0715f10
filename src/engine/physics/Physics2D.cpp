/*
 * Static shortcuts that pass each overlap query on to the physics system of the current engine.
 * The engine is looked up on every call, so no pointer to it is kept between calls. With no
 * current engine, the list queries return an empty vector and the single ones nullptr.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Engine.h"

namespace eng {

namespace {
// Null only when there is no current engine, as system returns a reference.
PhysicsSystem* Running() {
  Engine* e = Engine::Current();
  return e ? &e->system<PhysicsSystem>() : nullptr;
}
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 centre, Vec2 size, float angleDeg, int layerMask) {
  auto* p = Running();
  return p ? p->OverlapBoxAll(centre, size, angleDeg, layerMask) : std::vector<Collider2D*>{};
}
Collider2D* Physics2D::OverlapBox(Vec2 centre, Vec2 size, float angleDeg, int layerMask) {
  auto* p = Running();
  return p ? p->OverlapBox(centre, size, angleDeg, layerMask) : nullptr;
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 centre, float radius, int layerMask) {
  auto* p = Running();
  return p ? p->OverlapCircleAll(centre, radius, layerMask) : std::vector<Collider2D*>{};
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
  auto* p = Running();
  return p ? p->OverlapPointAll(point, layerMask) : std::vector<Collider2D*>{};
}
Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  auto* p = Running();
  return p ? p->OverlapPoint(point, layerMask) : nullptr;
}

}  // namespace eng
