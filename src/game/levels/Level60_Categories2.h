#pragma once
// Sort the items into two frames by kind.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level60_Categories2Sounds : public SoundManager {
 public:
  Level60_Categories2Sounds();

  SoundData drag;

  void PlayDrag();

 protected:
  void OnStart() override;
};
