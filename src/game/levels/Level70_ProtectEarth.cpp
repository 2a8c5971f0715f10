#include "game/levels/Level70_ProtectEarth.h"

Level70_ProtectEarthSounds::Level70_ProtectEarthSounds() {
  DeclareSound("asteroidFalling", asteroidFalling, "PlayAsteroidFalling", "StopAsteroidFalling");
  DeclareSound("moonImpact", moonImpact, "PlayMoonImpact");
  DeclareSound("earthImpact", earthImpact, "PlayEarthImpact");
  DeclareSound("tapR", tapR, "PlayTap");
}

void Level70_ProtectEarthSounds::OnStart() { SoundManager::OnStart(); }
void Level70_ProtectEarthSounds::PlayAsteroidFalling() { PlaySoundData(asteroidFalling); }
void Level70_ProtectEarthSounds::StopAsteroidFalling() { StopSoundData(asteroidFalling); }
void Level70_ProtectEarthSounds::PlayMoonImpact() { PlaySoundData(moonImpact); }
void Level70_ProtectEarthSounds::PlayEarthImpact() { PlaySoundData(earthImpact); }
void Level70_ProtectEarthSounds::PlayTap() { PlaySoundData(tapR); }
