#pragma once
// The red of a watermelon is inside: break it with the coconut, then tap the red.
#include <vector>

#include "engine/core/Handle.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/BasicDrag.h"

class Level22_WatermelonSounds : public SoundManager {
 public:
  Level22_WatermelonSounds();

  SoundData collide;
  SoundData drag;

  void PlayCollide();
  void PlayDrag();

 protected:
  void OnStart() override;
};

class Level22_WatermelonRed : public CommonLevel {
 public:
  Level22_WatermelonRed();

  eng::Handle<Level22_WatermelonSounds> sound;
  std::vector<eng::Handle<BasicDrag>> drags;
  eng::Handle<eng::Object> watermelon;
  eng::Handle<eng::Object> trigger;
  eng::Handle<eng::Object> watermelonAfter;

  void CoconutHit();
  void TapRed();
};
