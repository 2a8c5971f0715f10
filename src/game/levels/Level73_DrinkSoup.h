#pragma once
// Get the soup to the girl.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level73_DrinkSoupSounds : public SoundManager {
 public:
  Level73_DrinkSoupSounds();

  SoundData drag;
  SoundData screwOpen;
  SoundData vaseHit;
  SoundData drink;

  void PlayDrag();
  void PlayScrewOpen();
  void PlayVaseHit();
  void PlayDrinking();
  void StopDrink();

 protected:
  void OnStart() override;
};
