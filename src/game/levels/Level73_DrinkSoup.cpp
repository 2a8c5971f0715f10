#include "game/levels/Level73_DrinkSoup.h"

Level73_DrinkSoupSounds::Level73_DrinkSoupSounds() {
  DeclareSound("drag", drag, "PlayDrag");
  DeclareSound("screwOpen", screwOpen, "PlayScrewOpen");
  DeclareSound("vaseHit", vaseHit, "PlayVaseHit");
  DeclareSound("drink", drink, "PlayDrinking", "StopDrink");
}

void Level73_DrinkSoupSounds::OnStart() { SoundManager::OnStart(); }
void Level73_DrinkSoupSounds::PlayDrag() { PlaySoundData(drag); }
void Level73_DrinkSoupSounds::PlayScrewOpen() { PlaySoundData(screwOpen); }
void Level73_DrinkSoupSounds::PlayVaseHit() { PlaySoundData(vaseHit); }
void Level73_DrinkSoupSounds::PlayDrinking() { PlaySoundData(drink); }
void Level73_DrinkSoupSounds::StopDrink() { StopSoundData(drink); }
