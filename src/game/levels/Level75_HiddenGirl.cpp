#include "game/levels/Level75_HiddenGirl.h"

Level75_HiddenGirlSounds::Level75_HiddenGirlSounds() {
  Expose("PlayDrag", [this] { PlayDrag(); });
  Expose("PlayCow", [this] { PlayCow(); });
  Expose("PlaySheep", [this] { PlaySheep(); });
  Expose("PlayGirlGiggle", [this] { PlayGirlGiggle(); });
}

void Level75_HiddenGirlSounds::OnStart() { SoundManager::OnStart(); }
void Level75_HiddenGirlSounds::PlayDrag() { PlaySoundData(drag); }
void Level75_HiddenGirlSounds::PlayCow() { PlaySoundData(cow); }
void Level75_HiddenGirlSounds::PlaySheep() { PlaySoundData(sheep); }
void Level75_HiddenGirlSounds::PlayGirlGiggle() { PlaySoundData(girlGiggle); }
