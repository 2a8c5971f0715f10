#pragma once
// Which balloon is the biggest once inflated.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level23_BalloonSizeSounds : public SoundManager {
 public:
  Level23_BalloonSizeSounds();

  SoundData balloonPop;
  SoundData inflating;

  void PlayBalloonPop();
  void PlayInflating();

 protected:
  void OnStart() override;
};
