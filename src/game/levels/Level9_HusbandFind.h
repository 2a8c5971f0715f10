#pragma once
// Which of two men is the husband.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level9_HusbandFindSounds : public SoundManager {
 public:
  Level9_HusbandFindSounds();

  SoundData boySmile;
  SoundData girlSmile;
  SoundData drag;

  void PlayBoySmile();
  void PlayGirlSmile();
  void PlayDrag();

 protected:
  void OnStart() override;
};
