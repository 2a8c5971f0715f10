#include "game/levels/Level75_HiddenGirl.h"

Level75_HiddenGirlSounds::Level75_HiddenGirlSounds() {
  DeclareSound("drag", drag, "PlayDrag");
  DeclareSound("cow", cow, "PlayCow");
  DeclareSound("sheep", sheep, "PlaySheep");
  DeclareSound("girlGiggle", girlGiggle, "PlayGirlGiggle");
}

void Level75_HiddenGirlSounds::OnStart() { SoundManager::OnStart(); }
void Level75_HiddenGirlSounds::PlayDrag() { PlaySoundData(drag); }
void Level75_HiddenGirlSounds::PlayCow() { PlaySoundData(cow); }
void Level75_HiddenGirlSounds::PlaySheep() { PlaySoundData(sheep); }
void Level75_HiddenGirlSounds::PlayGirlGiggle() { PlaySoundData(girlGiggle); }
