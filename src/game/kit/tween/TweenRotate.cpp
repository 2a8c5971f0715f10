/*
 * OnShow records the world angles and schedules RotateNow, which builds the tween; its completion
 * raises CompleteEvent only with completeCallback set, and hiding stops it.
 */
#include "game/kit/tween/TweenRotate.h"

#include "engine/core/Log.h"

TweenRotate::TweenRotate() : TweenControls({"RotateNow"}) { Expose("RotateNow", [this] { RotateNow(); }); }

void TweenRotate::OnShow() {
  initialRotation = transform().eulerAngles();
  // Scheduled by name even with no delay, so StopTween can still cancel it before it runs.
  Invoke("RotateNow", 0);
}

void TweenRotate::OnHide() { StopTween(); }

void TweenRotate::RotateNow() {
  eng::Tween t = eng::Tweens::Rotate(transform(), rotation, duration, eng::RotateMode::Fast);
  if (loop) t.SetDelay(initialDelay).SetEase(easeType).SetLoops(loopCount, loopType);
  eng::Handle<TweenRotate> self(this);
  t.OnComplete([self] {
    auto* s = self.get();
    if (!s || !s->completeCallback) return;
    eng::Debug::Log("Rotate LevelComplete Callback");
    s->CompleteEvent.Raise();
  });
}

void TweenRotate::ResetAfterStop() {
  if (resetOnDisable) transform().SetEulerAngles(initialRotation);
}
