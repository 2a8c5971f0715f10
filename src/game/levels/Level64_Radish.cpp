#include "game/levels/Level64_Radish.h"

Level64_RadishSounds::Level64_RadishSounds() {
  Expose("PlayRadishPull", [this] { PlayRadishPull(); });
}

void Level64_RadishSounds::OnStart() { SoundManager::OnStart(); }
void Level64_RadishSounds::PlayRadishPull() { PlaySoundData(radishPull); }
