/*
 * OnShow records the local position and schedules MoveToTarget, whose tween raises CompleteEvent
 * at its end; hiding stops either stage.
 */
#include "game/kit/tween/TweenMoveOnce.h"

#include "engine/tween/Tween.h"

TweenMoveOnce::TweenMoveOnce() : TweenControls({"MoveToTarget"}) { Expose("MoveToTarget", [this] { MoveToTarget(); }); }

void TweenMoveOnce::OnShow() {
  localPos = transform().localPosition();
  Invoke("MoveToTarget", initialDelay);
}

void TweenMoveOnce::OnHide() { StopTween(); }

void TweenMoveOnce::MoveToTarget() {
  auto* t = target.get();
  // Without a target nothing moves and CompleteEvent is not raised.
  if (!t) return;
  eng::Handle<TweenMoveOnce> self(this);
  // The target's position is read when the delay has run out, not when this object is shown.
  eng::Tweens::LocalMove(transform(), t->transform().localPosition(), duration).SetEase(easeType).OnComplete([self] {
    if (auto* s = self.get()) s->CompleteEvent.Raise();
  });
}

void TweenMoveOnce::ResetAfterStop() {
  if (resetOnDisable) transform().SetLocalPosition(localPos);
}
