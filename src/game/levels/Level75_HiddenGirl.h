#pragma once
// Find the girl hiding among the animals.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level75_HiddenGirlSounds : public SoundManager {
 public:
  Level75_HiddenGirlSounds();

  SoundData drag;
  SoundData cow;
  SoundData sheep;
  SoundData girlGiggle;

  void PlayDrag();
  void PlayCow();
  void PlaySheep();
  void PlayGirlGiggle();

 protected:
  void OnStart() override;
};
