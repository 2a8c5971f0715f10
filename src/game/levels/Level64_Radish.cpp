#include "game/levels/Level64_Radish.h"

Level64_RadishSounds::Level64_RadishSounds() {
  DeclareSound("radishPull", radishPull, "PlayRadishPull");
}

void Level64_RadishSounds::OnStart() { SoundManager::OnStart(); }
void Level64_RadishSounds::PlayRadishPull() { PlaySoundData(radishPull); }
