#pragma once
// Clear the clouds so the flower blossoms.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"
#include <vector>
#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "game/framework/CommonLevel.h"
#include "game/kit/drag/DragComponent.h"
#include "game/kit/tween/TweenScale.h"

class Level18_BlossomSounds : public SoundManager {
 public:
  Level18_BlossomSounds();

  SoundData shine;
  SoundData drag;

  void PlayShine();
  void PlayDrag();

 protected:
  void OnStart() override;
};

class Level18_Blossom : public CommonLevel {
 public:
  Level18_Blossom();

  eng::Handle<Level18_BlossomSounds> sound;
  std::vector<eng::Handle<DragComponent>> clouds;
  eng::Handle<TweenScale> sunScale;
  eng::Handle<eng::Animator> flower;
  eng::Handle<eng::Object> rays;
  eng::Handle<eng::Object> fallingParti;  // the gloomy drizzle while the sun is hidden
  int cloudCount = 0;

  void AddCloud();
  void RemoveCloud();

 private:
  static constexpr float kTickAfter = 2.0f;
  eng::Routine CompleteAfterTheTick();
};
