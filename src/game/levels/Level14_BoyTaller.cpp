#include "game/levels/Level14_BoyTaller.h"

Level14_BoyTallerSounds::Level14_BoyTallerSounds() {
  DeclareSound("boyLaugh", boyLaugh, "PlayBoyLaugh");
}

void Level14_BoyTallerSounds::OnStart() { SoundManager::OnStart(); }
void Level14_BoyTallerSounds::PlayBoyLaugh() { PlaySoundData(boyLaugh); }
