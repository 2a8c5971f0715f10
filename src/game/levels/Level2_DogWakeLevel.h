#pragma once
// Wake the sleeping dog by clearing the sun, not by startling it.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level2_DogWakeupSounds : public SoundManager {
 public:
  Level2_DogWakeupSounds();

  SoundData dogBark;
  SoundData dogSleeping;
  SoundData airHorn;

  void PlayDogBark();
  void PlayDogSleeping();
  void PlayAirHorn();
  void StopDogSleeping();

 protected:
  void OnStart() override;
};
