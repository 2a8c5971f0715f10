/*
 * Finds the topmost object in one pass over the colliders at the point, keeping the best object
 * and its rank so far. Without a physics system there is nothing to pick.
 */
#include "engine/input/WorldPicker.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/input/PressRouting.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/DrawList.h"

namespace eng {

namespace {

// Drawn objects sort by their key; undrawn ones come before every drawn one.
struct Rank {
  // Declared first and so compared first: false sorts before true, and the key decides only
  // between two drawn objects.
  bool drawn = false;
  DrawSortKey key;
  auto operator<=>(const Rank&) const = default;
};

Rank RankOf(const Object& o) {
  std::optional<DrawSortKey> key = ObjectDrawKey(o);
  return key ? Rank{true, *key} : Rank{};
}

}  // namespace

Object* PickWorldObject(Engine& engine, Vec2 world) {
  auto* physics = engine.findSystem<PhysicsSystem>();
  if (!physics) return nullptr;
  Object* top = nullptr;
  Rank topRank;
  for (Collider2D* c : physics->OverlapPointAll(world)) {
    Object& o = c->object();
    // An object with several colliders can come up again, and the current top need not be ranked
    // twice.
    if (&o == top || !TakesPointerSteps(&o) || !c->enabled()) continue;
    Rank r = RankOf(o);
    if (!top || topRank < r || (r == topRank && TreeOrderLess(*top, o))) {
      top = &o;
      topRank = r;
    }
  }
  return top;
}

}  // namespace eng
