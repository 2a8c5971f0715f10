#pragma once
// Scales its object to scaleTo when shown (after initialDelay), or, with isRepeatDelay, pulses
// out and back every repeatDelay seconds.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/kit/tween/TweenControls.h"

class TweenScale : public TweenControls {
 public:
  TweenScale();
  eng::Vec3 originalScale;
  eng::Vec3 scaleTo;
  float initialDelay = 0;
  float scaleTime = 0;
  eng::Ease easeType = eng::kDefaultEase;
  bool resetOnDisable = false;
  bool loop = false;
  int loopCount = 0;
  eng::LoopType loopType = eng::LoopType::Yoyo;
  bool isRepeatDelay = false;
  float repeatDelay = 0;
  bool completeCallbackAllowed = false;
  eng::SceneEvent completeEvent;

  void OnCompleteCallback();

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnDestroyed() override;

 private:
  void Scaling();
  void Pulse();
  void ResetAfterStop() override;
};
