#pragma once
// Catch the falling oranges.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level30_OrangeFallSounds : public SoundManager {
 public:
  Level30_OrangeFallSounds();

  SoundData answerPop;

  void PlayAnswerPop();

 protected:
  void OnStart() override;
};
