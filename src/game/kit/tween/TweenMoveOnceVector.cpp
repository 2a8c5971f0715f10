#include "game/kit/tween/TweenMoveOnceVector.h"

#include "engine/tween/Tween.h"

TweenMoveOnceVector::TweenMoveOnceVector() { Expose("MoveBy", [this] { MoveBy(); }); }

void TweenMoveOnceVector::OnShow() {
  initialPosition = transform().localPosition();
  Invoke("MoveBy", initialDelay);
}

void TweenMoveOnceVector::OnHide() {
  if (resetOnDisable) StopTween();
}

void TweenMoveOnceVector::MoveBy() {
  eng::Handle<TweenMoveOnceVector> self(this);
  eng::Tweens::LocalMove(transform(), transform().localPosition() + target, duration)
      .SetEase(easeType)
      .OnComplete([self] {
        if (auto* s = self.get()) s->CompleteEvent.Raise();
      });
}

void TweenMoveOnceVector::PlayTween() { eng::Tweens::Play(object()); }
void TweenMoveOnceVector::PauseTween() { eng::Tweens::Pause(object()); }

void TweenMoveOnceVector::StopTween() {
  eng::Tweens::Kill(object());
  CancelInvoke("MoveBy");
  if (resetOnDisable) transform().SetLocalPosition(initialPosition);
}
