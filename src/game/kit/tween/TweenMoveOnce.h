/*
 * Relies on TweenControls for play, pause and stop on the object's tweens, and adds the start, the
 * completion event and the reset.
 */
#pragma once
// Moves its object to another object's local position once, after initialDelay.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"
#include "game/kit/tween/TweenControls.h"

class TweenMoveOnce : public TweenControls {
 public:
  TweenMoveOnce();
  eng::Handle<eng::Object> target;
  float duration = 0;
  float initialDelay = 0;
  eng::Ease easeType = eng::kDefaultEase;
  bool resetOnDisable = false;
  eng::SceneEvent CompleteEvent;
  // Local position at the latest OnShow; ResetAfterStop restores it when resetOnDisable is set.
  eng::Vec3 localPos;


 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  void MoveToTarget();
  void ResetAfterStop() override;
};
