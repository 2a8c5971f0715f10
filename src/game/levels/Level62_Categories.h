#pragma once
// Sort the items into two frames by kind.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"
#include "game/levels/CategoryLevel.h"

class Level62_CategoriesSound : public SoundManager {
 public:
  Level62_CategoriesSound();

  SoundData drag;

  void PlayDrag();

 protected:
  void OnStart() override;
};

// The kit's rules unchanged; the scene plays the sound set's drag sound.
class Level62_Categories : public CategoryLevel {
 public:
  eng::Handle<Level62_CategoriesSound> sound;
};
