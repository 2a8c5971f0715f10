#include "game/levels/Level73_DrinkSoup.h"

Level73_DrinkSoupSounds::Level73_DrinkSoupSounds() {
  Expose("PlayDrag", [this] { PlayDrag(); });
  Expose("PlayScrewOpen", [this] { PlayScrewOpen(); });
  Expose("PlayVaseHit", [this] { PlayVaseHit(); });
  Expose("PlayDrinking", [this] { PlayDrinking(); });
  Expose("StopDrink", [this] { StopDrink(); });
}

void Level73_DrinkSoupSounds::OnStart() { SoundManager::OnStart(); }
void Level73_DrinkSoupSounds::PlayDrag() { PlaySoundData(drag); }
void Level73_DrinkSoupSounds::PlayScrewOpen() { PlaySoundData(screwOpen); }
void Level73_DrinkSoupSounds::PlayVaseHit() { PlaySoundData(vaseHit); }
void Level73_DrinkSoupSounds::PlayDrinking() { PlaySoundData(drink); }
void Level73_DrinkSoupSounds::StopDrink() { StopSoundData(drink); }
