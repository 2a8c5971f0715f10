#pragma once
// The 2D physics of the engine: keeps the simulated colliders in a broad phase, finds trigger
// contacts each fixed step and answers overlap queries. Every list it returns is ordered by
// the colliders' creation order (Collider2D::creationOrder), so results are deterministic.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

class b2Shape;

namespace eng {

class Engine;
class Collider2D;

namespace physics_detail {
class BroadPhase;
}

// Bit 1 << object.layer selects the layers a query looks at.
constexpr int kAllLayers = -1;

class PhysicsSystem : public EngineSystem {
 public:
  explicit PhysicsSystem(Engine& engine);
  ~PhysicsSystem() override;
  int order() const override { return 0; }

  void FixedStep(float step) override;
  void BeforeSceneUnload() override;

  // Called by colliders when they are shown and hidden.
  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  // A collider being freed without a hide step: drop it without notifications.
  void Forget(Collider2D& collider);

  // --- Queries: simulated colliders only, in creation order. ---
  std::vector<Collider2D*> OverlapBoxAll(Vec2 centre, Vec2 size, float angleDeg, int layerMask = kAllLayers);
  Collider2D* OverlapBox(Vec2 centre, Vec2 size, float angleDeg, int layerMask = kAllLayers);
  std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, int layerMask = kAllLayers);
  // Every collider containing the point (the input system picks the topmost itself).
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kAllLayers);
  Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);

  // Whether the two colliders are in a reported trigger contact.
  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  size_t colliderCount() const { return colliders_.size(); }
  size_t reportedContactCount() const;
  // Pairs whose broad-phase boxes overlap (the narrow phase looks at these).
  size_t candidatePairCount() const { return contacts_.size(); }

 private:
  using PairKey = std::pair<uint64_t, uint64_t>;  // creation orders, lower first
  struct Contact {
    Collider2D* a;  // the earlier-created collider
    Collider2D* b;
    bool overlapping = false;
    bool reported = false;  // an enter was sent and no exit yet
    bool fresh = true;      // overlap not yet tested
  };
  enum class Notice { Enter, Stay, Exit };
  struct Event {
    Notice notice;
    Collider2D* a;
    Collider2D* b;
    PairKey key;
  };
  std::vector<Event> exits_, enters_, stays_;  // this step's notifications

  void AddCandidate(Collider2D& a, Collider2D& b);
  void SyncAll();
  void SyncOne(Collider2D& c);
  void UpdateContacts(std::vector<Event>& exits, std::vector<Event>& enters, std::vector<Event>& stays);
  void Dispatch(const Event& event);
  void Notify(Notice notice, Collider2D& receiver, Collider2D& other);
  void EndContactsOf(Collider2D& collider, bool notify);
  // Takes a collider out of the world, ending its contacts with or without exits.
  void Drop(Collider2D& collider, bool notify);
  void UpdateProxy(Collider2D& c);
  std::vector<Collider2D*> Narrow(std::vector<Collider2D*> candidates, const b2Shape& shape, int layerMask);

  Engine& engine_;
  std::unique_ptr<physics_detail::BroadPhase> broadPhase_;
  std::vector<Collider2D*> colliders_;  // simulated, in creation order
  std::map<PairKey, Contact> contacts_;
  uint64_t nextCreationOrder_ = 1;
};

}  // namespace eng
