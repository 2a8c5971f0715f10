#include "game/levels/Level44_RealShadow.h"

Level44_RealShadowSounds::Level44_RealShadowSounds() {
  DeclareSound("drag", drag, "PlayDrag");
  DeclareSound("laugh", laugh, "PlayLaugh");
}

void Level44_RealShadowSounds::OnStart() { SoundManager::OnStart(); }
void Level44_RealShadowSounds::PlayDrag() { PlaySoundData(drag); }
void Level44_RealShadowSounds::PlayLaugh() { PlaySoundData(laugh); }
