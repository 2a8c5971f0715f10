/*
 * Filters trigger contacts by a list of target colliders and passes an accepted one on twice:
 * first as a scene event, then to the ITriggered component on the target's object, if there is
 * one.
 */
#include "game/kit/triggers/TriggerEvents.h"

#include "engine/physics/Collider2D.h"
#include "game/kit/triggers/ITriggered.h"

namespace CommonA {

bool TriggerEvents::IsTarget(const eng::Collider2D& other) const {
  // Compares addresses, so a handle that has emptied matches nothing.
  for (auto& t : targets)
    if (t.get() == &other) return true;
  return false;
}

void TriggerEvents::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!IsTarget(other)) return;
  enter.Raise();
  // A zone without its collider set has nothing to hand on.
  if (auto* zone = col.get())
    if (auto* receiver = other.object().GetComponent<ITriggered>()) receiver->TriggerEnter(*zone);
}

void TriggerEvents::OnTriggerExit2D(eng::Collider2D& other) {
  if (!IsTarget(other)) return;
  exit.Raise();
  if (auto* zone = col.get())
    if (auto* receiver = other.object().GetComponent<ITriggered>()) receiver->TriggerExit(*zone);
}

}  // namespace CommonA
