#pragma once
// The police chase a thief until the catch is reported.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level6_ThiefCatchSounds : public SoundManager {
 public:
  Level6_ThiefCatchSounds();

  SoundData police;
  SoundData policeShout;
  SoundData thiefCatch;

  void PlayPolice();
  void PlayPoliceShout();
  void PlayThiefCatch();

 protected:
  void OnStart() override;
};
