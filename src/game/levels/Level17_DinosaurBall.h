#pragma once
// A dinosaur and a ball.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level17_DinosaurBallSounds : public SoundManager {
 public:
  Level17_DinosaurBallSounds();

  SoundData tapR;
  SoundData drag;

  void PlayTapR();
  void PlayDrag();

 protected:
  void OnStart() override;
};
