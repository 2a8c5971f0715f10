#pragma once
// Moves its object by a displacement once, after initialDelay. Hiding it stops the move only
// with resetOnDisable.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"
#include "game/kit/tween/TweenControls.h"

class TweenMoveOnceVector : public TweenControls {
 public:
  TweenMoveOnceVector();
  eng::Vec3 target;
  float duration = 0;
  float initialDelay = 0;
  eng::Ease easeType = eng::kDefaultEase;
  bool resetOnDisable = false;
  eng::SceneEvent CompleteEvent;
  eng::Vec3 initialPosition;


 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  void MoveBy();
  void ResetAfterStop() override;
};
