#pragma once
// Turns its object's world rotation to `rotation` the shortest way, starting the frame after
// it is shown. Delay, ease and loops apply only with `loop` set.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/kit/tween/TweenControls.h"

class TweenRotate : public TweenControls {
 public:
  TweenRotate();
  eng::Vec3 rotation;
  float duration = 0;
  float initialDelay = 0;
  eng::Ease easeType = eng::kDefaultEase;
  bool resetOnDisable = false;
  bool loop = false;
  int loopCount = -1;
  eng::LoopType loopType = eng::LoopType::Yoyo;
  bool completeCallback = false;
  eng::SceneEvent CompleteEvent;
  eng::Vec3 initialRotation;


 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  void RotateNow();
  void ResetAfterStop() override;
};
