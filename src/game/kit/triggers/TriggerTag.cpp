#include "game/kit/triggers/TriggerTag.h"

#include "engine/physics/Collider2D.h"

TriggerTag::TriggerTag() { Expose("ResetCollided", [this] { ResetCollided(); }); }

void TriggerTag::TriggerEnter(eng::Collider2D& trigger) {
  auto* hit = trigger.object().GetComponent<TriggerTag>();
  if (!hit) return;
  if (hit->isCollided || isCollided) return;
  // Only this side is marked: the zone's tag may still take another item.
  isCollided = true;
  OnTagsTriggerEnter.Emit(*this, *hit);
}

void TriggerTag::TriggerExit(eng::Collider2D&) {}

void TriggerTag::ResetCollided() { isCollided = false; }
