#pragma once
// Clear the clouds so the flower blossoms.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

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
