/*
 * OnShow records the local position and schedules MoveBy, which raises CompleteEvent when its
 * tween ends.
 */
#include "game/kit/tween/TweenMoveOnceVector.h"

#include "engine/tween/Tween.h"

TweenMoveOnceVector::TweenMoveOnceVector() : TweenControls({"MoveBy"}) { Expose("MoveBy", [this] { MoveBy(); }); }

void TweenMoveOnceVector::OnShow() {
  initialPosition = transform().localPosition();
  Invoke("MoveBy", initialDelay);
}

void TweenMoveOnceVector::OnHide() {
  if (resetOnDisable) StopTween();
}

void TweenMoveOnceVector::MoveBy() {
  eng::Handle<TweenMoveOnceVector> self(this);
  // The displacement counts from the position at this moment: from x 5 with target x 3 the move
  // ends at 8, and a second showing without a reset ends at 11.
  eng::Tweens::LocalMove(transform(), transform().localPosition() + target, duration)
      .SetEase(easeType)
      .OnComplete([self] {
        if (auto* s = self.get()) s->CompleteEvent.Raise();
      });
}

void TweenMoveOnceVector::ResetAfterStop() {
  if (resetOnDisable) transform().SetLocalPosition(initialPosition);
}
