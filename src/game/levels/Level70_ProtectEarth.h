#pragma once
// Turn the earth so the moon takes the asteroid.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level70_ProtectEarthSounds : public SoundManager {
 public:
  Level70_ProtectEarthSounds();

  SoundData asteroidFalling;
  SoundData moonImpact;
  SoundData earthImpact;
  SoundData tapR;

  void PlayAsteroidFalling();
  void StopAsteroidFalling();
  void PlayMoonImpact();
  void PlayEarthImpact();
  void PlayTap();

 protected:
  void OnStart() override;
};
