#pragma once
// Which shadow is real, once the clouds are gone.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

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
