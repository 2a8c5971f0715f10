/*
 * Contacts other than colliderPos are ignored; isCollide is set before the event is raised, so
 * listeners already see it true.
 */
#include "game/levels/CollisionCatWakeUp.h"

#include "engine/physics/Collider2D.h"

void CollisionCatWakeUp::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!colliderPos || &other.object() != colliderPos.get()) return;
  isCollide = true;
  onCompleteEvent.Raise();
}

void CollisionCatWakeUp::OnTriggerExit2D(eng::Collider2D& other) {
  if (colliderPos && &other.object() == colliderPos.get()) isCollide = false;
}
