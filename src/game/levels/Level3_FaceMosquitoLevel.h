#pragma once
// Mosquitoes around a face; only lifting the cap gets rid of them.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level3_FaceMosquitoSounds : public SoundManager {
 public:
  Level3_FaceMosquitoSounds();

  SoundData buzz;
  SoundData slideUp;
  SoundData swattHit;
  SoundData spray;

  void PlayBuzz();
  void PlaySlideUp();
  void StopBuzz();
  void PlaySpray();
  void PlaySwat();

 protected:
  void OnStart() override;
};
