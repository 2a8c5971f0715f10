#include "game/levels/Level25_SlideLeft.h"

Level25_SlideLeftSounds::Level25_SlideLeftSounds() {
  DeclareSound("drag", drag, "PlayDrag");
}

void Level25_SlideLeftSounds::OnStart() { SoundManager::OnStart(); }
void Level25_SlideLeftSounds::PlayDrag() { PlaySoundData(drag); }
