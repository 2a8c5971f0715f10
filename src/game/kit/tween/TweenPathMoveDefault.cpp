/*
 * Runs a back-and-forth move as a chain: a finished tween starts StayThen, whose wait ends in the
 * opposite move, so each leg sets up the next. OnShow prepares both ends of the path, and
 * StopTween breaks the chain whether it is in the first delay, a tween or a rest.
 */
#include "game/kit/tween/TweenPathMoveDefault.h"

#include "engine/tween/Tween.h"

TweenPathMoveDefault::TweenPathMoveDefault() {
  Expose("Move", [this] { Move(); });
  Expose("ReturnMove", [this] { ReturnMove(); });
  Expose("InvertScaleX", [this] { InvertScaleX(); });
  Expose("PlayTween", [this] { PlayTween(); });
  Expose("PauseTween", [this] { PauseTween(); });
  Expose("StopTween", [this] { StopTween(); });
}

void TweenPathMoveDefault::OnShow() {
  Invoke("Move", initialDelay);
  startPos = transform().localPosition();
  hasStart_ = true;
  // With the object at x = 2 and targetPos.x = 3, the outward leg ends at x = 5.
  targetPos = transform().localPosition() + targetPos;
}

void TweenPathMoveDefault::OnHide() { StopTween(); }

void TweenPathMoveDefault::Move() {
  eng::Handle<TweenPathMoveDefault> self(this);
  // The handle lets a completion that outlives the component find null, and a hidden object starts
  // no further leg.
  eng::Tweens::LocalMove(transform(), targetPos, moveTime).SetEase(easeType).OnComplete([self] {
    auto* s = self.get();
    if (s && s->object().activeInHierarchy()) s->StartRoutine(s->StayThen(true));
  });
}

void TweenPathMoveDefault::ReturnMove() {
  eng::Handle<TweenPathMoveDefault> self(this);
  eng::Tweens::LocalMove(transform(), startPos, moveTime).SetEase(easeType).OnComplete([self] {
    auto* s = self.get();
    if (s && s->object().activeInHierarchy()) s->StartRoutine(s->StayThen(false));
  });
}

eng::Routine TweenPathMoveDefault::StayThen(bool returning) {
  co_await eng::WaitSeconds{stayTime};
  if (returning)
    ReturnMove();
  else
    Move();
}

void TweenPathMoveDefault::InvertScaleX() {
  eng::Vec3 s = transform().localScale();
  s.x = -s.x;
  transform().SetLocalScale(s);
}

void TweenPathMoveDefault::PlayTween() { eng::Tweens::Play(object()); }
void TweenPathMoveDefault::PauseTween() { eng::Tweens::Pause(object()); }

void TweenPathMoveDefault::StopTween() {
  // Routine, pending start and tween all end before the position is restored, so none can move the
  // object afterwards.
  StopAllRoutines();
  CancelInvoke("Move");
  eng::Tweens::Kill(object());
  // Only a stop with a recorded start puts the object back: after a first stop startPos is
  // zero, and a second stop (a hide after StopTween) must not send the object to the origin.
  if (hasStart_) transform().SetLocalPosition(startPos);
  hasStart_ = false;
  startPos = {};
  targetPos = {};
}
