/*
 * Keeps one sorted list of live colliders and one map of close pairs, and derives both the trigger
 * notifications and the query answers from them. Each fixed step refreshes every collider's
 * geometry and its box in the broad phase, turns newly near pairs into contacts, tests their exact
 * shapes, and sends exits, enters and stays in that order. Queries refresh the same geometry
 * first, then narrow the broad phase's candidates by layer and shape. Contacts are keyed by
 * creation order, so a pair has one entry whichever side is met first.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/ShapeBuilder.h"

namespace eng {

using physics_detail::ColliderGeometry;

namespace {

bool ByCreation(const Collider2D* a, const Collider2D* b) { return a->creationOrder() < b->creationOrder(); }

// Being destroyed, itself or through an ancestor: such objects hear no more notifications.
bool Dying(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (p->IsBeingDestroyed()) return true;
  return false;
}

bool InMask(const Collider2D& c, int layerMask) {
  int layer = c.object().layer;
  // A layer outside 0..31 has no bit to test and passes every mask; the range checks also keep the
  // shift defined. Layer 3 with mask 8 gives 8 >> 3 = 1 and is kept, with mask 4 it gives 0 and is
  // left out.
  return layer < 0 || layer > 31 || (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

bool PiecesOverlap(const ColliderGeometry& a, const ColliderGeometry& b) {
  bool hit = false;
  a.ForEachPiece([&](const b2Shape& pa) {
    // The walk over the pieces goes on after a hit, so the flag turns the remaining callbacks into
    // cheap no-ops.
    if (hit) return;
    b.ForEachPiece([&](const b2Shape& pb) {
      hit = hit || b2TestOverlap(&pa, 0, &pb, 0, a.placement, b.placement);
    });
  });
  return hit;
}

}  // namespace

PhysicsSystem::PhysicsSystem(Engine& engine)
    : engine_(engine), broadPhase_(std::make_unique<physics_detail::BroadPhase>()) {}

PhysicsSystem::~PhysicsSystem() {
  for (Collider2D* c : colliders_) {
    // Colliders still listed may outlive the system; they are left unregistered and without an id
    // into a tree that is about to go.
    c->registered_ = false;
    c->geometry().proxyId = -1;
  }
}

// ---------------------------------------------------------------- membership

void PhysicsSystem::Register(Collider2D& c) {
  if (c.registered_) return;
  // Zero means no number yet. Drop leaves the number alone, so a collider that is hidden and shown
  // again returns to its old place in every result. It must be set before the sorted insert below.
  if (c.creationOrder_ == 0) c.creationOrder_ = nextCreationOrder_++;
  c.registered_ = true;
  auto at = std::upper_bound(colliders_.begin(), colliders_.end(), &c, ByCreation);
  colliders_.insert(at, &c);
  // Drop clears the proxy id but not the geometry, so a collider shown again unchanged needs this
  // flag for UpdateProxy to give it a new proxy.
  c.geometry().changed = true;
  SyncOne(c);
}

void PhysicsSystem::Unregister(Collider2D& c) { Drop(c, true); }

void PhysicsSystem::Forget(Collider2D& c) { Drop(c, false); }

void PhysicsSystem::Drop(Collider2D& c, bool notify) {
  if (!c.registered_) return;
  // Cleared before any exit is sent, so a handler that hides the same collider again returns at
  // the check above.
  c.registered_ = false;
  std::erase(colliders_, &c);
  ColliderGeometry& g = c.geometry();
  if (g.proxyId >= 0) broadPhase_->tree.DestroyProxy(g.proxyId);
  g.proxyId = -1;
  EndContactsOf(c, notify);
}

void PhysicsSystem::BeforeSceneUnload() {
  // The outgoing scene is torn down object by object; exits sent during that would reach
  // components that already had their destroy step. Its contacts end silently instead.
  Scene* outgoing = engine_.activeScene();
  // One side in the outgoing scene is enough, so a kept object gets no exit for such a pair
  // either. When the scene's colliders unregister later, EndContactsOf finds none of these
  // contacts left to report.
  std::erase_if(contacts_, [&](const auto& kv) {
    return kv.second.a->object().scene() == outgoing || kv.second.b->object().scene() == outgoing;
  });
}

void PhysicsSystem::EndContactsOf(Collider2D& c, bool notify) {
  // Exits are collected first and sent after the loop, because a handler may change contacts_ and
  // invalidate the iterator. Pairs that were near but never reported end without an exit.
  std::vector<Event> exits;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->second.a != &c && it->second.b != &c) {
      ++it;
      continue;
    }
    if (it->second.reported) exits.push_back({Notice::Exit, it->second.a, it->second.b, it->first});
    it = contacts_.erase(it);
  }
  if (notify)
    for (const Event& e : exits) Dispatch(e);
}

// ---------------------------------------------------------------- stepping

void PhysicsSystem::UpdateProxy(Collider2D& c) {
  ColliderGeometry& g = c.geometry();
  if (!g.changed) return;
  g.changed = false;
  auto& tree = broadPhase_->tree;
  // A shape without pieces has no place in the tree; the proxy id of -1 makes UpdateContacts end
  // its contacts on the next step.
  if (g.empty()) {
    if (g.proxyId >= 0) tree.DestroyProxy(g.proxyId);
    g.proxyId = -1;
    return;
  }
  if (g.proxyId < 0) {
    g.proxyId = tree.CreateProxy(g.aabb, &c);
  } else {
    // The real motion since the proxy was last placed: Box2D stretches the fat box along it.
    // (Measuring from the fat box's centre instead feeds the stretch back into itself.)
    tree.MoveProxy(g.proxyId, g.aabb, g.aabb.GetCenter() - g.proxyCenter);
  }
  // Kept for the next move: a centre going from x = 2 to x = 2.5 passes a displacement of 0.5.
  g.proxyCenter = g.aabb.GetCenter();
}

void PhysicsSystem::SyncOne(Collider2D& c) {
  // Must come before UpdateProxy, which reads the box and the changed flag of the geometry.
  c.SyncGeometry();
  UpdateProxy(c);
}

void PhysicsSystem::SyncAll() {
  for (Collider2D* c : colliders_) SyncOne(*c);
}

void PhysicsSystem::AddCandidate(Collider2D& a, Collider2D& b) {
  if (&a == &b) return;
  Collider2D* first = ByCreation(&a, &b) ? &a : &b;
  Collider2D* second = first == &a ? &b : &a;
  // Orders 7 and 3 give the key {3, 7}. try_emplace leaves an existing contact untouched, so a
  // pair found again keeps its reported state and does not enter twice.
  contacts_.try_emplace({first->creationOrder(), second->creationOrder()}, Contact{first, second});
}

void PhysicsSystem::UpdateContacts(std::vector<Event>& exits, std::vector<Event>& enters, std::vector<Event>& stays) {
  auto& tree = broadPhase_->tree;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    Contact& k = it->second;
    const ColliderGeometry& ga = k.a->geometry();
    const ColliderGeometry& gb = k.b->geometry();
    // Only the boxes are compared here. A pair that drifts apart is forgotten altogether and has
    // to come back through AddCandidate as a fresh contact.
    bool near = ga.proxyId >= 0 && gb.proxyId >= 0 && tree.TestOverlap(ga.proxyId, gb.proxyId);
    if (!near) {
      if (k.reported) exits.push_back({Notice::Exit, k.a, k.b, it->first});
      it = contacts_.erase(it);
      continue;
    }
    // The exact test is the costly part, so its result is kept in the contact and reused while
    // both colliders rest.
    if (k.fresh || ga.moved || gb.moved) {
      k.overlapping = PiecesOverlap(ga, gb);
      k.fresh = false;
    }
    // The trigger flags are read each step, outside the cached test, so switching isTrigger on a
    // resting pair causes an enter or exit without any movement.
    bool report = k.overlapping && (k.a->isTrigger || k.b->isTrigger);
    // A pair that overlaps for two steps and then parts gives Enter, Stay, Exit; a step never
    // yields two of these for one pair.
    if (report && !k.reported) {
      k.reported = true;
      enters.push_back({Notice::Enter, k.a, k.b, it->first});
    } else if (report) {
      stays.push_back({Notice::Stay, k.a, k.b, it->first});
    } else if (k.reported) {
      k.reported = false;
      exits.push_back({Notice::Exit, k.a, k.b, it->first});
    }
    ++it;
  }
  // Cleared only after the whole loop, since a collider can be in several contacts and each of
  // them has to see that it moved.
  for (Collider2D* c : colliders_) c->geometry().moved = false;
}

void PhysicsSystem::FixedStep(float) {
  SyncAll();
  // Needs the proxies placed by SyncAll, and has to run before UpdateContacts so that a new pair
  // can enter in this same step.
  broadPhase_->ForNewPairs([this](Collider2D& a, Collider2D& b) { AddCandidate(a, b); });
  // Kept lists, so a step with contacts that stay allocates nothing.
  std::vector<Event>& exits = exits_;
  std::vector<Event>& enters = enters_;
  std::vector<Event>& stays = stays_;
  exits.clear();
  enters.clear();
  stays.clear();
  UpdateContacts(exits, enters, stays);
  // Exits first, so an object moved from one zone to another leaves before it arrives.
  for (const Event& e : exits) Dispatch(e);
  for (const Event& e : enters) Dispatch(e);
  for (const Event& e : stays) Dispatch(e);
}

// ---------------------------------------------------------------- notifications

void PhysicsSystem::Dispatch(const Event& e) {
  // Earlier notifications of this step may have ended the contact (a collider disabled, an
  // object deactivated); an enter or stay for a contact that is gone is dropped.
  auto live = [&] {
    // An exit's contact may already be erased from the map, so it cannot be looked up and is sent
    // regardless.
    if (e.notice == Notice::Exit) return true;
    auto it = contacts_.find(e.key);
    return it != contacts_.end() && it->second.reported && it->second.a == e.a && it->second.b == e.b;
  };
  if (!live()) return;
  Notify(e.notice, *e.a, *e.b);
  // Asked again because the first receiver may have ended the contact; the second then gets no
  // enter for a pair that is already over.
  if (!live()) return;
  Notify(e.notice, *e.b, *e.a);
}

void PhysicsSystem::Notify(Notice notice, Collider2D& receiver, Collider2D& other) {
  Object& target = receiver.object();
  if (Dying(target)) return;
  auto& list = target.components();
  // Indices, not iterators: a notification may add components to this object.
  for (size_t i = 0; i < list.size(); ++i) {
    Component& c = *list[i];
    // Checked for each component, as an earlier handler in this loop may have disabled this one or
    // begun destroying the object.
    if (!c.enabled() || Dying(target)) continue;
    try {
      switch (notice) {
        case Notice::Enter: c.OnTriggerEnter2D(other); break;
        case Notice::Stay: c.OnTriggerStay2D(other); break;
        case Notice::Exit: c.OnTriggerExit2D(other); break;
      }
    } catch (...) {
      // Indexed by the enum's value, so the order has to match Notice.
      static constexpr const char* kWhat[] = {"trigger enter", "trigger stay", "trigger exit"};
      engine_.ReportException(c.Describe() + " " + kWhat[static_cast<int>(notice)], std::current_exception());
    }
  }
}

bool PhysicsSystem::IsTouching(const Collider2D& a, const Collider2D& b) const {
  // Builds the key lower order first, as AddCandidate does, so the arguments may come in either
  // order.
  PairKey key = a.creationOrder() < b.creationOrder() ? PairKey{a.creationOrder(), b.creationOrder()}
                                                      : PairKey{b.creationOrder(), a.creationOrder()};
  auto it = contacts_.find(key);
  return it != contacts_.end() && it->second.reported;
}

size_t PhysicsSystem::reportedContactCount() const {
  return static_cast<size_t>(std::count_if(contacts_.begin(), contacts_.end(), [](auto& kv) { return kv.second.reported; }));
}

// ---------------------------------------------------------------- queries

std::vector<Collider2D*> PhysicsSystem::Narrow(std::vector<Collider2D*> candidates, const b2Shape& shape,
                                               int layerMask) {
  // The query shape is already in world coordinates and needs no placement; the collider's pieces
  // do.
  b2Transform identity;
  identity.SetIdentity();
  std::erase_if(candidates, [&](Collider2D* c) {
    if (!InMask(*c, layerMask)) return true;
    const ColliderGeometry& g = c->geometry();
    bool hit = false;
    g.ForEachPiece([&](const b2Shape& piece) { hit = hit || b2TestOverlap(&piece, 0, &shape, 0, g.placement, identity); });
    return !hit;
  });
  // The broad phase promises no order of its own here, so the creation order callers rely on is
  // made at this point.
  std::sort(candidates.begin(), candidates.end(), ByCreation);
  return candidates;
}

std::vector<Collider2D*> PhysicsSystem::OverlapBoxAll(Vec2 centre, Vec2 size, float angleDeg, int layerMask) {
  // Brings geometry up to date, so a query between fixed steps does not answer from the last
  // step's positions.
  SyncAll();
  float a = angleDeg * kDegToRad, c = std::cos(a), s = std::sin(a);
  Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
  // Rotates an offset and adds the centre. Size (4, 2) at 90 degrees has half sizes (2, 1), and
  // its corner (2, 1) lands at the centre plus (-1, 2).
  auto corner = [&](float x, float y) { return b2Vec2(centre.x + c * x - s * y, centre.y + s * x + c * y); };
  std::vector<b2Vec2> corners{corner(-h.x, -h.y), corner(h.x, -h.y), corner(h.x, h.y), corner(-h.x, h.y)};
  b2AABB box;
  box.lowerBound = box.upperBound = corners[0];
  for (const b2Vec2& p : corners) {
    box.lowerBound = b2Min(box.lowerBound, p);
    box.upperBound = b2Max(box.upperBound, p);
  }
  std::vector<b2PolygonShape> query;
  // Four corners fit in a single convex piece, so query[0] is the whole box.
  if (physics_detail::AppendConvex(corners, query)) return Narrow(broadPhase_->Query(box), query[0], layerMask);
  // A box without area is the segment (or the point) it collapsed to.
  if (b2Distance(box.lowerBound, box.upperBound) <= physics_detail::kMinExtent) return OverlapPointAll(centre, layerMask);
  b2EdgeShape edge;
  // With one side zero the diagonal is the segment itself: size (4, 0) unrotated runs from (-2, 0)
  // to (2, 0) around the centre.
  edge.SetTwoSided(corner(-h.x, -h.y), corner(h.x, h.y));
  return Narrow(broadPhase_->Query(box), edge, layerMask);
}

Collider2D* PhysicsSystem::OverlapBox(Vec2 centre, Vec2 size, float angleDeg, int layerMask) {
  auto all = OverlapBoxAll(centre, size, angleDeg, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsSystem::OverlapCircleAll(Vec2 centre, float radius, int layerMask) {
  radius = std::fabs(radius);
  // Written as a negated comparison so that a NaN radius also ends up in the point test.
  if (!(radius > physics_detail::kMinExtent)) return OverlapPointAll(centre, layerMask);
  SyncAll();
  b2CircleShape circle;
  circle.m_p.Set(centre.x, centre.y);
  circle.m_radius = radius;
  b2AABB box;
  box.lowerBound.Set(centre.x - radius, centre.y - radius);
  box.upperBound.Set(centre.x + radius, centre.y + radius);
  return Narrow(broadPhase_->Query(box), circle, layerMask);
}

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(Vec2 point, int layerMask) {
  SyncAll();
  b2AABB box;
  box.lowerBound.Set(point.x, point.y);
  box.upperBound.Set(point.x, point.y);
  auto found = broadPhase_->Query(box);
  // The box query only finds boxes around the point; the collider's own test decides whether its
  // shape contains it.
  std::erase_if(found, [&](Collider2D* c) { return !InMask(*c, layerMask) || !c->OverlapPoint(point); });
  std::sort(found.begin(), found.end(), ByCreation);
  return found;
}

Collider2D* PhysicsSystem::OverlapPoint(Vec2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

}  // namespace eng
