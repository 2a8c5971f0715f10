#pragma once
// Sort the items into two frames by kind.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"
#include "game/levels/CategoryLevel.h"

class Level60_Categories2Sounds : public SoundManager {
 public:
  Level60_Categories2Sounds();

  SoundData drag;

  void PlayDrag();

 protected:
  void OnStart() override;
};

// The kit's rules unchanged; the scene plays the sound set's drag sound.
class Level60_Categories2 : public CategoryLevel {
 public:
  eng::Handle<Level60_Categories2Sounds> sound;
};
