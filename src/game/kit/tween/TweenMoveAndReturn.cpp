#include "game/kit/tween/TweenMoveAndReturn.h"

#include "engine/tween/Tween.h"

TweenMoveAndReturn::TweenMoveAndReturn() {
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

void TweenMoveAndReturn::PlayTween() { eng::Tweens::Play(object()); }
void TweenMoveAndReturn::PauseTween() { eng::Tweens::Pause(object()); }

void TweenMoveAndReturn::StopTween() {
  CancelInvoke("Move");
  eng::Tweens::Kill(object());
}
