/*
 * Matches by object identity; until an object is set, entries are ignored.
 */
#include "game/kit/triggers/CollisionDetection.h"

#include "engine/physics/Collider2D.h"

void CollisionDetection::OnTriggerEnter2D(eng::Collider2D& other) {
  if (colliderPos && &other.object() == colliderPos.get()) onCompleteEvent.Raise();
}
