#pragma once
// Shuttles its object for ever between where it stood when shown and that point plus
// targetPos, resting stayTime at each end. Hiding it puts the object back and forgets the
// displacement, so shown again it stays where it is.
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "game/kit/tween/ITweenBase.h"

class TweenPathMoveDefault : public eng::Component, public ITweenBase {
 public:
  TweenPathMoveDefault();

  // Local position recorded when shown.
  eng::Vec3 startPos;
  // Scene-set as the displacement from the start; made absolute when shown.
  eng::Vec3 targetPos;
  float initialDelay = 0;
  float moveTime = 0;
  float stayTime = 0;
  eng::Ease easeType = eng::kDefaultEase;

  void Move();
  void ReturnMove();
  // Mirrors the object: negates its local horizontal scale.
  void InvertScaleX();
  void PlayTween() override;
  void PauseTween() override;
  void StopTween() override;

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  eng::Routine StayThen(bool returning);

  // startPos was recorded by the last show and not yet used by a stop.
  bool hasStart_ = false;
};
