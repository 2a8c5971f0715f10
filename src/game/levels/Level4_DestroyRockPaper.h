#pragma once
// Rock, paper, scissors and a hammer: the loser of each pair breaks.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"

class Level4_RockPaperSounds : public SoundManager {
 public:
  Level4_RockPaperSounds();

  SoundData metal;
  SoundData rock;
  SoundData paper;
  SoundData scissors;

  void PlayMetal();
  void PlayRock();
  void PlayPaper();
  void PlayScissor();

 protected:
  void OnStart() override;
};
