#include "game/kit/tween/TweenMoveOnce.h"

#include "engine/tween/Tween.h"

TweenMoveOnce::TweenMoveOnce() { Expose("MoveToTarget", [this] { MoveToTarget(); }); }

void TweenMoveOnce::OnShow() {
  localPos = transform().localPosition();
  Invoke("MoveToTarget", initialDelay);
}

void TweenMoveOnce::OnHide() { StopTween(); }

void TweenMoveOnce::MoveToTarget() {
  auto* t = target.get();
  if (!t) return;
  eng::Handle<TweenMoveOnce> self(this);
  eng::Tweens::LocalMove(transform(), t->transform().localPosition(), duration).SetEase(easeType).OnComplete([self] {
    if (auto* s = self.get()) s->CompleteEvent.Raise();
  });
}

void TweenMoveOnce::PlayTween() { eng::Tweens::Play(object()); }
void TweenMoveOnce::PauseTween() { eng::Tweens::Pause(object()); }

void TweenMoveOnce::StopTween() {
  CancelInvoke("MoveToTarget");
  eng::Tweens::Kill(object());
  if (resetOnDisable) transform().SetLocalPosition(localPos);
}
