#pragma once
// Sort the items into two frames by kind.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level62_CategoriesSound : public SoundManager {
 public:
  Level62_CategoriesSound();

  SoundData drag;

  void PlayDrag();

 protected:
  void OnStart() override;
};
