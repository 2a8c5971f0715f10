#include "game/levels/Level12_FindCats.h"

Level12_FindCatsSounds::Level12_FindCatsSounds() {
  DeclareSound("meow", meow, "PlayMeow");
  DeclareSound("drag", drag, "PlayDrag");
}

void Level12_FindCatsSounds::OnStart() { SoundManager::OnStart(); }
void Level12_FindCatsSounds::PlayMeow() { PlaySoundData(meow); }
void Level12_FindCatsSounds::PlayDrag() { PlaySoundData(drag); }
