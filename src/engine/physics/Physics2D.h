#pragma once
// Physics queries for game code, on the running engine (Engine::Current()). With no engine
// running they find nothing. Results are in collider creation order.
#include <vector>

#include "engine/physics/PhysicsSystem.h"

namespace eng {

class Collider2D;

struct Physics2D {
  static std::vector<Collider2D*> OverlapBoxAll(Vec2 centre, Vec2 size, float angleDeg, int layerMask = kAllLayers);
  static Collider2D* OverlapBox(Vec2 centre, Vec2 size, float angleDeg, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kAllLayers);
  static Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
};

}  // namespace eng
