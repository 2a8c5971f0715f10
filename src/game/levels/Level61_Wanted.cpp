#include "game/levels/Level61_Wanted.h"

Level61_WantedSounds::Level61_WantedSounds() {
  Expose("PlayBoySmile", [this] { PlayBoySmile(); });
  Expose("PlayDraw", [this] { PlayDraw(); });
  Expose("PlayGirlSmile", [this] { PlayGirlSmile(); });
  Expose("PlayHuh", [this] { PlayHuh(); });
  Expose("PlayMaleSigh", [this] { PlayMaleSigh(); });
  Expose("PlayTapR", [this] { PlayTapR(); });
}

void Level61_WantedSounds::OnStart() { SoundManager::OnStart(); }
void Level61_WantedSounds::PlayBoySmile() { PlaySoundData(boySmile); }
void Level61_WantedSounds::PlayDraw() { PlaySoundData(draw); }
void Level61_WantedSounds::PlayGirlSmile() { PlaySoundData(girlSmile); }
void Level61_WantedSounds::PlayHuh() { PlaySoundData(huh); }
void Level61_WantedSounds::PlayMaleSigh() { PlaySoundData(maleSigh); }
void Level61_WantedSounds::PlayTapR() { PlaySoundData(tapR); }
