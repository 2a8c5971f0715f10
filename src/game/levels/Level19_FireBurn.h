#pragma once
// Put out the stove fire by turning its knob.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level19_FireBurnSounds : public SoundManager {
 public:
  Level19_FireBurnSounds();

  SoundData fireBurn;
  SoundData fireExtinguish;
  SoundData tapSpin;

  void PlayFireBurn();
  void PlayFireExtinguish();
  void PlayTapSpin();
  void StopFireBurn();

 protected:
  void OnStart() override;
};
