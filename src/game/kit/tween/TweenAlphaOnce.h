/*
 * Tells TweenControls which visual to act on and what to restore. Target() packs the three handles
 * into a FadeTarget and TweensOn passes on its visual, so play, pause and stop reach the fade
 * rather than tweens on the object.
 */
#pragma once
// Fades its object's visual to finalAlpha once when shown, then raises CompleteEvent.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"
#include "game/kit/tween/FadeTarget.h"
#include "game/kit/tween/TweenControls.h"

class TweenAlphaOnce : public TweenControls {
 public:
  eng::Handle<eng::SpriteRenderer> spriteRenderer;
  eng::Handle<eng::Image> image;
  eng::Handle<eng::Text> text;
  float duration = 0;
  float initialDelay = 0;
  eng::Ease easeType = eng::kDefaultEase;
  bool resetOnDisable = false;
  eng::SceneEvent CompleteEvent;
  float finalAlpha = 0;
  eng::Color initialColor;


 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  FadeTarget Target() const { return {spriteRenderer, image, text}; }
  TweenTarget TweensOn() const override { return {nullptr, Target().Visual()}; }
  // StopTween calls this after killing the fade, so the fade cannot overwrite the restored colour.
  void ResetAfterStop() override {
    if (resetOnDisable) Target().SetColor(initialColor);
  }
};
