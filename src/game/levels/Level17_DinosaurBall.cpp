#include "game/levels/Level17_DinosaurBall.h"

Level17_DinosaurBallSounds::Level17_DinosaurBallSounds() {
  DeclareSound("tapR", tapR, "PlayTapR");
  DeclareSound("drag", drag, "PlayDrag");
}

void Level17_DinosaurBallSounds::OnStart() { SoundManager::OnStart(); }
void Level17_DinosaurBallSounds::PlayTapR() { PlaySoundData(tapR); }
void Level17_DinosaurBallSounds::PlayDrag() { PlaySoundData(drag); }
