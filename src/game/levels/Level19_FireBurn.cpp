#include "game/levels/Level19_FireBurn.h"

Level19_FireBurnSounds::Level19_FireBurnSounds() {
  DeclareSound("fireBurn", fireBurn, "PlayFireBurn", "StopFireBurn");
  DeclareSound("fireExtinguish", fireExtinguish, "PlayFireExtinguish");
  DeclareSound("tapSpin", tapSpin, "PlayTapSpin");
}

void Level19_FireBurnSounds::OnStart() { SoundManager::OnStart(); }
void Level19_FireBurnSounds::PlayFireBurn() { PlaySoundData(fireBurn); }
void Level19_FireBurnSounds::PlayFireExtinguish() { PlaySoundData(fireExtinguish); }
void Level19_FireBurnSounds::PlayTapSpin() { PlaySoundData(tapSpin); }
void Level19_FireBurnSounds::StopFireBurn() { StopSoundData(fireBurn); }
