#pragma once
// Which shadow is real, once the clouds are gone.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"
#include <vector>
#include "engine/anim/Animator.h"
#include "game/framework/CommonLevel.h"
#include "game/kit/drag/DragComponent.h"
#include "game/kit/tween/TweenScale.h"

class Level44_RealShadowSounds : public SoundManager {
 public:
  Level44_RealShadowSounds();

  SoundData drag;
  SoundData laugh;

  void PlayDrag();
  void PlayLaugh();

 protected:
  void OnStart() override;
};

class Level44_RealShadow : public CommonLevel {
 public:
  Level44_RealShadow();

  eng::Handle<Level44_RealShadowSounds> sound;
  std::vector<eng::Handle<DragComponent>> cloudDrags;
  eng::Handle<eng::Object> shadow;  // the girl's real shadow, cast once the sun is out
  eng::Handle<TweenScale> sun;
  eng::Handle<eng::Object> rays;
  eng::Handle<eng::Animator> girl;
  int clouds = 0;
  bool isEnded = false;

  void AddCloud();
  void RemoveCloud();
  void ShowShadow();
  void ClickRealShadow();
  void ClickFakeShadow();

 private:
  void LockClouds();
};
