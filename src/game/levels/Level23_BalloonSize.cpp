#include "game/levels/Level23_BalloonSize.h"

Level23_BalloonSizeSounds::Level23_BalloonSizeSounds() {
  DeclareSound("balloonPop", balloonPop, "PlayBalloonPop");
  DeclareSound("inflating", inflating, "PlayInflating");
}

void Level23_BalloonSizeSounds::OnStart() { SoundManager::OnStart(); }
void Level23_BalloonSizeSounds::PlayBalloonPop() { PlaySoundData(balloonPop); }
void Level23_BalloonSizeSounds::PlayInflating() { PlaySoundData(inflating); }
