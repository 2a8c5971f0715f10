#pragma once
// Choose A or B after reading the clue.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level63_ClueSounds : public SoundManager {
 public:
  Level63_ClueSounds();

  SoundData girlHuh;
  SoundData girlLaugh;
  SoundData huh;
  SoundData tapR;
  SoundData pop;

  void PlayGirlHuh();
  void PlayGirlLaugh();
  void PlayHuh();
  void PlayTapR();
  void PlayPop();

 protected:
  void OnStart() override;
};
