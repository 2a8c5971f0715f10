#pragma once
// Make the boy taller.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level14_BoyTallerSounds : public SoundManager {
 public:
  Level14_BoyTallerSounds();

  SoundData boyLaugh;

  void PlayBoyLaugh();

 protected:
  void OnStart() override;
};
