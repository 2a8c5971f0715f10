#include "game/kit/drag/EventDrag.h"

#include "game/framework/Preferences.h"

void EventDrag::OnPointerPress() {
  if (Preferences::isPause) return;
  BasicDrag2::OnPointerPress();
  // Raised on locked objects too: only the pause flag keeps it back.
  OnDownEvent.Raise();
}

void EventDrag::OnPointerRelease() {
  if (Preferences::isPause) return;
  BasicDrag2::OnPointerRelease();
  OnUpEvent.Raise();
}
