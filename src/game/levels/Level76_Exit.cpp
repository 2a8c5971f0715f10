#include "game/levels/Level76_Exit.h"

Level76_ExitSounds::Level76_ExitSounds() {
  DeclareSound("boyYes", boyYes, "PlayBoyYes");
  DeclareSound("fire", fire, "PlayFire", "StopFire");
  DeclareSound("snake", snake, "PlaySnake");
  DeclareSound("waterOnFire", waterOnFire, "PlayWaterOnFire");
}

void Level76_ExitSounds::OnStart() { SoundManager::OnStart(); }
void Level76_ExitSounds::PlayBoyYes() { PlaySoundData(boyYes); }
void Level76_ExitSounds::PlayFire() { PlaySoundData(fire); }
void Level76_ExitSounds::PlaySnake() { PlaySoundData(snake); }
void Level76_ExitSounds::PlayWaterOnFire() { PlaySoundData(waterOnFire); }
void Level76_ExitSounds::StopFire() { StopSoundData(fire); }
