/*
 * OnShow records the scale and takes one of two paths: Scaling, one tween that may loop and report
 * completion, or, with isRepeatDelay, a repeated Pulse that scales there and back. Both names go
 * to TweenControls, so a stop cancels whichever is pending.
 */
#include "game/kit/tween/TweenScale.h"

TweenScale::TweenScale() : TweenControls({"Scaling", "Pulse"}) {
  Expose("Scaling", [this] { Scaling(); });
  Expose("Pulse", [this] { Pulse(); });
  Expose("OnCompleteCallback", [this] { OnCompleteCallback(); });
}

void TweenScale::OnShow() {
  originalScale = transform().localScale();
  if (isRepeatDelay)
    InvokeRepeating("Pulse", initialDelay, repeatDelay);
  else
    Invoke("Scaling", initialDelay);
}

void TweenScale::OnHide() { StopTween(); }
void TweenScale::OnDestroyed() { StopTween(); }

void TweenScale::Scaling() {
  eng::Tween t = eng::Tweens::Scale(transform(), scaleTo, scaleTime).SetEase(easeType);
  if (loop) t.SetLoops(loopCount, loopType);
  eng::Handle<TweenScale> self(this);
  t.OnComplete([self] {
    if (auto* s = self.get()) s->OnCompleteCallback();
  });
}

void TweenScale::Pulse() {
  eng::Handle<TweenScale> self(this);
  // The way back starts when the way out completes, so a pulse lasts twice scaleTime: 0.4 seconds
  // for 0.2.
  eng::Tweens::Scale(transform(), scaleTo, scaleTime).SetEase(easeType).OnComplete([self] {
    if (auto* s = self.get()) eng::Tweens::Scale(s->transform(), s->originalScale, s->scaleTime).SetEase(s->easeType);
  });
}

// Scaling ends here but Pulse does not, so repeated pulses raise no completeEvent.
void TweenScale::OnCompleteCallback() {
  if (completeCallbackAllowed) completeEvent.Raise();
}

void TweenScale::ResetAfterStop() {
  if (resetOnDisable) transform().SetLocalScale(originalScale);
}
