/*
 * OnCreate caches the visual, OnShow starts one fade on it whose completion raises CompleteEvent,
 * and OnHide stops that fade.
 */
#include "game/kit/tween/TweenAlphaOnce.h"

void TweenAlphaOnce::OnCreate() {
  FadeTarget t;
  t.LookUp(object());
  spriteRenderer = t.spriteRenderer;
  image = t.image;
  text = t.text;
}

void TweenAlphaOnce::OnShow() {
  FadeTarget t = Target();
  if (!t.Visual()) return;
  // Recorded before the fade starts, because ResetAfterStop writes it back.
  initialColor = t.GetColor();
  eng::Handle<TweenAlphaOnce> self(this);
  t.Fade(finalAlpha, duration).SetDelay(initialDelay).SetEase(easeType).OnComplete([self] {
    if (auto* s = self.get()) s->CompleteEvent.Raise();
  });
}

void TweenAlphaOnce::OnHide() { StopTween(); }
