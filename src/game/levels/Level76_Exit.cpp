#include "game/levels/Level76_Exit.h"

Level76_ExitSounds::Level76_ExitSounds() {
  Expose("PlayBoyYes", [this] { PlayBoyYes(); });
  Expose("PlayFire", [this] { PlayFire(); });
  Expose("PlaySnake", [this] { PlaySnake(); });
  Expose("PlayWaterOnFire", [this] { PlayWaterOnFire(); });
  Expose("StopFire", [this] { StopFire(); });
}

void Level76_ExitSounds::OnStart() { SoundManager::OnStart(); }
void Level76_ExitSounds::PlayBoyYes() { PlaySoundData(boyYes); }
void Level76_ExitSounds::PlayFire() { PlaySoundData(fire); }
void Level76_ExitSounds::PlaySnake() { PlaySoundData(snake); }
void Level76_ExitSounds::PlayWaterOnFire() { PlaySoundData(waterOnFire); }
void Level76_ExitSounds::StopFire() { StopSoundData(fire); }
