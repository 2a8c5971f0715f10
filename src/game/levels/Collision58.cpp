/*
 * Reacts only to the colliderPos object; storeObj is set before the event is raised, so its
 * listeners can already read it.
 */
#include "game/levels/Collision58.h"

#include "engine/physics/Collider2D.h"
#include "game/levels/Level58.h"

void Collision58::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!colliderPos || &other.object() != colliderPos.get()) return;
  if (auto* level = level58.get()) level->storeObj = &object();
  isCollide = true;
  onCompleteEvent.Raise();
}

void Collision58::OnTriggerExit2D(eng::Collider2D& other) {
  if (colliderPos && &other.object() == colliderPos.get()) isCollide = false;
}
