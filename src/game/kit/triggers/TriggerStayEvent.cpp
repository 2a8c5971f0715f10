/*
 * Adds up time while target colliders overlap and raises the event once, then ignores contacts
 * until ResetTime clears both sum and flag.
 */
#include "game/kit/triggers/TriggerStayEvent.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"

namespace CommonA {

TriggerStayEvent::TriggerStayEvent() { Expose("ResetTime", [this] { ResetTime(); }); }

void TriggerStayEvent::ResetTime() {
  time = 0;
  isEventFire = false;
}

void TriggerStayEvent::OnTriggerStay2D(eng::Collider2D& other) {
  if (isEventFire) return;
  for (auto& t : targets) {
    if (t.get() != &other) continue;
    // Inside a physics step this is the physics step length.
    time += engine().time().deltaTime;
    if (time >= triggerTime) {
      // Set before raising, so a listener that calls ResetTime leaves the trigger armed again.
      isEventFire = true;
      stay.Raise();
      return;
    }
  }
}

}  // namespace CommonA
