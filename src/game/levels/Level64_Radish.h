#pragma once
// Pull the biggest radish.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level64_RadishSounds : public SoundManager {
 public:
  Level64_RadishSounds();

  SoundData radishPull;

  void PlayRadishPull();

 protected:
  void OnStart() override;
};
