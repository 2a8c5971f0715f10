#pragma once
// Slide the arrow left.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level25_SlideLeftSounds : public SoundManager {
 public:
  Level25_SlideLeftSounds();

  SoundData drag;

  void PlayDrag();

 protected:
  void OnStart() override;
};
