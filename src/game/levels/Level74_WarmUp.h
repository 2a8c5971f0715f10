#pragma once
// Warm the soup with the torch.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level74_WarmUpSounds : public SoundManager {
 public:
  Level74_WarmUpSounds();

  SoundData boiling;
  SoundData girlWoho;
  SoundData switchEffect;

  void PlayBoil();
  void PlayGirlWoho();
  void PlaySwitch();
  void StopBoil();

 protected:
  void OnStart() override;
};
