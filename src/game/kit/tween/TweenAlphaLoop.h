#pragma once
// Fades its object's visual between its alpha and finalAlpha, there and back, `loops` times
// (0 or less: forever), then hides the object.
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "game/kit/tween/FadeTarget.h"
#include "game/kit/tween/TweenControls.h"

class TweenAlphaLoop : public TweenControls {
 public:
  bool resetOnDisable = false;
  int loops = 0;
  float duration = 0;
  float initialDelay = 0;
  float returnDelay = 0;
  eng::Ease easeType = eng::kDefaultEase;
  float finalAlpha = 0;
  float initialAlpha = 0;
  eng::Handle<eng::SpriteRenderer> spriteRenderer;
  eng::Handle<eng::Image> image;
  eng::Handle<eng::Text> text;
  int loopCount = 0;


 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  FadeTarget Target() const { return {spriteRenderer, image, text}; }
  TweenTarget TweensOn() const override { return {nullptr, Target().Visual()}; }
  void ResetAfterStop() override;
  void FadeOut();
  void FadeBack();
  void LoopCheck();
};
