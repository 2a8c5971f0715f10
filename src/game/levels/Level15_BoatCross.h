#pragma once
// Rain clouds fill the river so the boat can cross.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level15_BoatCrossSounds : public SoundManager {
 public:
  Level15_BoatCrossSounds();

  SoundData rain;
  SoundData drag;
  SoundData thunder;

  void PlayRain();
  void PlayDrag();
  void PlayThunder();
  void StopRain();

 protected:
  void OnStart() override;
};
