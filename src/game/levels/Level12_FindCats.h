#pragma once
// Find every cat hidden in the scenery.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level12_FindCatsSounds : public SoundManager {
 public:
  Level12_FindCatsSounds();

  SoundData meow;
  SoundData drag;

  void PlayMeow();
  void PlayDrag();

 protected:
  void OnStart() override;
};
