#include "game/levels/Level61_Wanted.h"

Level61_WantedSounds::Level61_WantedSounds() {
  DeclareSound("boySmile", boySmile, "PlayBoySmile");
  DeclareSound("draw", draw, "PlayDraw");
  DeclareSound("girlSmile", girlSmile, "PlayGirlSmile");
  DeclareSound("huh", huh, "PlayHuh");
  DeclareSound("maleSigh", maleSigh, "PlayMaleSigh");
  DeclareSound("tapR", tapR, "PlayTapR");
}

void Level61_WantedSounds::OnStart() { SoundManager::OnStart(); }
void Level61_WantedSounds::PlayBoySmile() { PlaySoundData(boySmile); }
void Level61_WantedSounds::PlayDraw() { PlaySoundData(draw); }
void Level61_WantedSounds::PlayGirlSmile() { PlaySoundData(girlSmile); }
void Level61_WantedSounds::PlayHuh() { PlaySoundData(huh); }
void Level61_WantedSounds::PlayMaleSigh() { PlaySoundData(maleSigh); }
void Level61_WantedSounds::PlayTapR() { PlaySoundData(tapR); }
