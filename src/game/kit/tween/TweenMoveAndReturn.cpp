/*
 * OnShow records the start position and schedules Move; ReturnMove later tweens back to that
 * position and raises CompleteEvent on arrival.
 */
#include "game/kit/tween/TweenMoveAndReturn.h"

#include "engine/tween/Tween.h"

// This name matches the one OnShow invokes, which lets StopTween cancel a pending Move.
TweenMoveAndReturn::TweenMoveAndReturn() : TweenControls({"Move"}) {
  Expose("Move", [this] { Move(); });
  Expose("ReturnMove", [this] { ReturnMove(); });
}

void TweenMoveAndReturn::OnShow() {
  startPos = transform().localPosition();
  Invoke("Move", initialDelay);
}

void TweenMoveAndReturn::Move() { eng::Tweens::LocalMove(transform(), targetPos, moveTime).SetEase(easeType); }

void TweenMoveAndReturn::ReturnMove() {
  eng::Handle<TweenMoveAndReturn> self(this);
  eng::Tweens::LocalMove(transform(), startPos, moveTime).SetEase(easeType).OnComplete([self] {
    if (auto* s = self.get()) s->CompleteEvent.Raise();
  });
}
