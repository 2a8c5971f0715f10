#include "game/levels/Level4_DestroyRockPaper.h"

Level4_RockPaperSounds::Level4_RockPaperSounds() {
  DeclareSound("metal", metal, "PlayMetal");
  DeclareSound("rock", rock, "PlayRock");
  DeclareSound("paper", paper, "PlayPaper");
  DeclareSound("scissors", scissors, "PlayScissor");
}

void Level4_RockPaperSounds::OnStart() { SoundManager::OnStart(); }
void Level4_RockPaperSounds::PlayMetal() { PlaySoundData(metal); }
void Level4_RockPaperSounds::PlayRock() { PlaySoundData(rock); }
void Level4_RockPaperSounds::PlayPaper() { PlaySoundData(paper); }
void Level4_RockPaperSounds::PlayScissor() { PlaySoundData(scissors); }
