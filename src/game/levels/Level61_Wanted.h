#pragma once
// Pick the wanted man with two clues.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level61_WantedSounds : public SoundManager {
 public:
  Level61_WantedSounds();

  SoundData boySmile;
  SoundData draw;
  SoundData girlSmile;
  SoundData huh;
  SoundData maleSigh;
  SoundData tapR;

  void PlayBoySmile();
  void PlayDraw();
  void PlayGirlSmile();
  void PlayHuh();
  void PlayMaleSigh();
  void PlayTapR();

 protected:
  void OnStart() override;
};
