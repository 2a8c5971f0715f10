#pragma once
// Let the boy escape the fire.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level76_ExitSounds : public SoundManager {
 public:
  Level76_ExitSounds();

  SoundData boyYes;
  SoundData fire;
  SoundData snake;
  SoundData waterOnFire;

  void PlayBoyYes();
  void PlayFire();
  void PlaySnake();
  void PlayWaterOnFire();
  void StopFire();

 protected:
  void OnStart() override;
};
