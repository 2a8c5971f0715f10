#pragma once
// Box2D's broad phase holding one proxy per simulated collider, around its exact bounds.
#include <box2d/box2d.h>

#include <vector>

namespace eng {
class Collider2D;
class PhysicsSystem;
}  // namespace eng

namespace eng::physics_detail {

class BroadPhase {
 public:
  b2BroadPhase tree;

  // New candidate pairs among proxies that moved since the last call.
  template <class Fn>
  void ForNewPairs(Fn&& fn) {
    Pairs<Fn> cb{fn};
    tree.UpdatePairs(&cb);
  }
  // Every collider whose proxy overlaps `box`.
  std::vector<Collider2D*> Query(const b2AABB& box) const {
    Finder f{this, {}};
    tree.Query(&f, box);
    return std::move(f.found);
  }

 private:
  template <class Fn>
  struct Pairs {
    Fn& fn;
    void AddPair(void* a, void* b) { fn(*static_cast<Collider2D*>(a), *static_cast<Collider2D*>(b)); }
  };
  struct Finder {
    const BroadPhase* self;
    std::vector<Collider2D*> found;
    bool QueryCallback(int32 proxyId) {
      found.push_back(static_cast<Collider2D*>(self->tree.GetUserData(proxyId)));
      return true;
    }
  };
};

}  // namespace eng::physics_detail
