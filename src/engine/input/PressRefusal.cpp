#include "engine/input/PressRefusal.h"

#include "engine/core/Object.h"

namespace eng {

void PressRefusal::SceneChange(double now, bool held) {
  settleUntil_ = now + sceneSettleSeconds;
  refusing_ = held;
  hadPress_ = false;
  lastTarget_.Reset();
}

bool PressRefusal::Refuses(double now, Vec2 spot, const Object* uiHandler) {
  refusing_ = false;
  if (now < settleUntil_) refusing_ = true;
  // A handler that was not the one pressed last on this spot has taken another's place (or
  // appeared where nothing was): a quick second tap was meant for what was there.
  else if (uiHandler && hadPress_ && now - lastEnd_ < kReplacedGuardSeconds &&
           Vec2::Distance(spot, lastSpot_) <= kSameSpotReference && lastTarget_.get() != uiHandler)
    refusing_ = true;
  return refusing_;
}

void PressRefusal::Taken(Vec2 spot, Object* target) {
  lastSpot_ = spot;
  lastTarget_.Reset(target);
  hadPress_ = false;
}

void PressRefusal::Ended(double now) {
  lastEnd_ = now;
  hadPress_ = true;
}

}  // namespace eng
