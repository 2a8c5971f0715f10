#include "game/levels/Level70_ProtectEarth.h"

Level70_ProtectEarthSounds::Level70_ProtectEarthSounds() {
  Expose("PlayAsteroidFalling", [this] { PlayAsteroidFalling(); });
  Expose("StopAsteroidFalling", [this] { StopAsteroidFalling(); });
  Expose("PlayMoonImpact", [this] { PlayMoonImpact(); });
  Expose("PlayEarthImpact", [this] { PlayEarthImpact(); });
  Expose("PlayTap", [this] { PlayTap(); });
}

void Level70_ProtectEarthSounds::OnStart() { SoundManager::OnStart(); }
void Level70_ProtectEarthSounds::PlayAsteroidFalling() { PlaySoundData(asteroidFalling); }
void Level70_ProtectEarthSounds::StopAsteroidFalling() { StopSoundData(asteroidFalling); }
void Level70_ProtectEarthSounds::PlayMoonImpact() { PlaySoundData(moonImpact); }
void Level70_ProtectEarthSounds::PlayEarthImpact() { PlaySoundData(earthImpact); }
void Level70_ProtectEarthSounds::PlayTap() { PlaySoundData(tapR); }
