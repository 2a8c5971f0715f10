#pragma once
// Cut the girl's hair evenly.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level69_CutEvenSounds : public SoundManager {
 public:
  Level69_CutEvenSounds();

  SoundData scissors;
  SoundData girlWoho;

  void PlayScissor();
  void PlayGirlWoho();
  void StopScissor();

 protected:
  void OnStart() override;
};
