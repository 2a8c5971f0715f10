#pragma once
// Moves its object by a displacement once, after initialDelay. Hiding it stops the move only
// with resetOnDisable.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"
#include "game/kit/tween/ITweenBase.h"

class TweenMoveOnceVector : public eng::Component, public ITweenBase {
 public:
  TweenMoveOnceVector();
  eng::Vec3 target;
  float duration = 0;
  float initialDelay = 0;
  eng::Ease easeType = eng::kDefaultEase;
  bool resetOnDisable = false;
  eng::SceneEvent CompleteEvent;
  eng::Vec3 initialPosition;

  void PlayTween() override;
  void PauseTween() override;
  void StopTween() override;

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  void MoveBy();
};
