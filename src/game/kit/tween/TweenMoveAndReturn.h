#pragma once
// Moves its object out to targetPos when shown (after initialDelay) and back to where it
// was only when ReturnMove() is asked for.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"
#include "game/kit/tween/TweenControls.h"

class TweenMoveAndReturn : public TweenControls {
 public:
  TweenMoveAndReturn();
  eng::Vec3 startPos;
  eng::Vec3 targetPos;
  float initialDelay = 0;
  float moveTime = 0;
  float stayTime = 0;
  eng::Ease easeType = eng::kDefaultEase;
  eng::SceneEvent CompleteEvent;

  void Move();
  void ReturnMove();

 protected:
  void OnShow() override;
};
