#include "game/levels/Level19_FireBurn.h"

Level19_FireBurnSounds::Level19_FireBurnSounds() {
  Expose("PlayFireBurn", [this] { PlayFireBurn(); });
  Expose("PlayFireExtinguish", [this] { PlayFireExtinguish(); });
  Expose("PlayTapSpin", [this] { PlayTapSpin(); });
  Expose("StopFireBurn", [this] { StopFireBurn(); });
}

void Level19_FireBurnSounds::OnStart() { SoundManager::OnStart(); }
void Level19_FireBurnSounds::PlayFireBurn() { PlaySoundData(fireBurn); }
void Level19_FireBurnSounds::PlayFireExtinguish() { PlaySoundData(fireExtinguish); }
void Level19_FireBurnSounds::PlayTapSpin() { PlaySoundData(tapSpin); }
void Level19_FireBurnSounds::StopFireBurn() { StopSoundData(fireBurn); }
