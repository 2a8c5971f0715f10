#pragma once
// Dive into the pool: the pool must be raised high enough before the girl jumps.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CorrectImage.h"
#include "game/kit/drag/FixedDrag.h"

class Level36_DiveJump : public BaseLevel {
 public:
  Level36_DiveJump();

  // Above this pool height the jump ends in the water; at it or below, she misses.
  static constexpr float kPoolSafeY = -0.07f;

  eng::Handle<FixedDrag> drag;  // the pool
  eng::Handle<eng::Button> jumpButton;
  eng::Handle<eng::Object> girlStanding;
  eng::Handle<eng::Object> girl;  // the jumping girl, carrying the jump animator
  eng::Handle<eng::Animator> girlAnimator;
  eng::Handle<eng::Object> girlSuccess;
  eng::Handle<eng::Object> girlFail;
  eng::Handle<eng::Object> waterSplashFront;
  eng::Handle<eng::Object> waterTopFailGirl;
  eng::Handle<eng::Object> waterTopPosFailGirl;
  eng::Handle<eng::Object> waterLayerFailGirl;
  eng::Handle<eng::Object> waterLayerPosFailGirl;
  eng::Handle<CorrectImage> correctImage;
  eng::AudioClipRef jumpClip;
  eng::AudioClipRef waterSplashClip;
  eng::AudioClipRef girlHappyClip;
  eng::AudioClipRef girlSadClip;

  void JumpFunction();
  void Jumped();
  void playWaterSplashAnim();
  void girlCrying();
  void ShowCorrectImage();

 protected:
  void OnUpdate() override;
};
