#pragma once
// The one way a scene says "dropped onto": when the player lets go of a drag with the
// dragged object's centre inside a zone, a level operation runs. The rule that decides what
// the drop means belongs to the level script; the scene only says which drop reaches it.
//
//   OnDropOnto(donutDrag, truckZone, script, &Level1_DonutLevel::TruckDonutPlaced);
//   OnDropOnto(wordDrag, goatZone, script, &Level51_BlackGoat::ConvertToBlackGoat);  // gets the zone's object
//   OnDropOntoEachOther(blue, yellow, script, &Level26_GreenBall::MergeBall);
#include <functional>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/drag/DragComponent.h"
#include "game/kit/triggers/CollisionDetection.h"

namespace scenes {

// Calls `then` with the zone's object when `drag` is released while its object is shown and
// its centre lies inside `zone`, and the zone is in play (active and enabled). Nothing
// happens once the drag, the zone or (in the forms below) the level is gone.
void OnDropOnto(DragComponent& drag, eng::Collider2D& zone, std::function<void(eng::Object&)> then);

template <class L, class B>
requires std::is_base_of_v<B, L>
void OnDropOnto(DragComponent& drag, eng::Collider2D& zone, L& level, void (B::*operation)()) {
  OnDropOnto(drag, zone, [target = eng::Handle<L>(level), operation](eng::Object&) {
    if (L* l = target.get()) (l->*operation)();
  });
}

template <class L, class B>
requires std::is_base_of_v<B, L>
void OnDropOnto(DragComponent& drag, eng::Collider2D& zone, L& level, void (B::*operation)(eng::Object&)) {
  OnDropOnto(drag, zone, [target = eng::Handle<L>(level), operation](eng::Object& onto) {
    if (L* l = target.get()) (l->*operation)(onto);
  });
}

// The dragged object stays where it was just let go: the glide back that a returning drag's
// release starts is cancelled (and its collider, switched off for the glide, is on again).
// For a "dropped onto" listener that keeps the object at the zone.
void StayWhereDropped(DragComponent& drag);

// Either of two drags dropped onto the other (its collider is the zone) calls the operation.
template <class L, class B>
requires std::is_base_of_v<B, L>
void OnDropOntoEachOther(DragComponent& a, DragComponent& b, L& level, void (B::*operation)()) {
  OnDropOnto(a, *b.object().template GetComponent<eng::Collider2D>(), level, operation);
  OnDropOnto(b, *a.object().template GetComponent<eng::Collider2D>(), level, operation);
}

// Held over rather than dropped: the operation runs when `held` enters the trigger of `zone`
// (a glass held over a face, a plug carried to the socket), through the kit's
// CollisionDetection on the zone, which is returned for levels that listen to it further.
template <class L, class B>
requires std::is_base_of_v<B, L>
CollisionDetection& OnHeldOver(eng::Object& zone, eng::Object& held, L& level, void (B::*operation)()) {
  auto& detection = zone.AddComponent<CollisionDetection>();
  detection.SetColliderPos(held);
  detection.onCompleteEvent.AddListener(level, operation);
  return detection;
}

}  // namespace scenes
