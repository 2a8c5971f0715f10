#include "game/levels/Level18_Blossom.h"

Level18_BlossomSounds::Level18_BlossomSounds() {
  DeclareSound("shine", shine, "PlayShine");
  DeclareSound("drag", drag, "PlayDrag");
}

void Level18_BlossomSounds::OnStart() { SoundManager::OnStart(); }
void Level18_BlossomSounds::PlayShine() { PlaySoundData(shine); }
void Level18_BlossomSounds::PlayDrag() { PlaySoundData(drag); }
