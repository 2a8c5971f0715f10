/*
 * Chains fades through completion callbacks: FadeOut, FadeBack, then LoopCheck, which starts
 * FadeOut again or hides the object.
 */
#include "game/kit/tween/TweenAlphaLoop.h"

void TweenAlphaLoop::OnCreate() {
  FadeTarget t;
  t.LookUp(object());
  spriteRenderer = t.spriteRenderer;
  image = t.image;
  text = t.text;
}

void TweenAlphaLoop::OnShow() { FadeOut(); }
void TweenAlphaLoop::OnHide() { StopTween(); }

void TweenAlphaLoop::FadeOut() {
  FadeTarget t = Target();
  if (!t.Visual()) return;
  // Read anew each round, so FadeBack ends at the alpha this round began with.
  initialAlpha = t.GetColor().a;
  eng::Handle<TweenAlphaLoop> self(this);
  t.Fade(finalAlpha, duration).SetDelay(initialDelay).SetEase(easeType).OnComplete([self] {
    if (auto* s = self.get()) s->FadeBack();
  });
}

void TweenAlphaLoop::FadeBack() {
  FadeTarget t = Target();
  if (!t.Visual()) return;
  eng::Handle<TweenAlphaLoop> self(this);
  t.Fade(initialAlpha, duration).SetDelay(returnDelay).SetEase(easeType).OnComplete([self] {
    if (auto* s = self.get()) s->LoopCheck();
  });
}

void TweenAlphaLoop::LoopCheck() {
  ++loopCount;
  // With loops 2, the first round trip makes loopCount 1 and fades again; the second makes it 2,
  // so the count is cleared and the object hidden.
  if (loops <= 0 || loopCount < loops) {
    FadeOut();
    return;
  }
  loopCount = 0;
  object().SetActive(false);
}

void TweenAlphaLoop::ResetAfterStop() {
  if (!resetOnDisable) return;
  FadeTarget t = Target();
  eng::Color c = t.GetColor();
  c.a = initialAlpha;
  t.SetColor(c);
}
