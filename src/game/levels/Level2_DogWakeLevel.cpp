#include "game/levels/Level2_DogWakeLevel.h"

Level2_DogWakeupSounds::Level2_DogWakeupSounds() {
  DeclareSound("dogBark", dogBark, "PlayDogBark");
  DeclareSound("dogSleeping", dogSleeping, "PlayDogSleeping", "StopDogSleeping");
  DeclareSound("airHorn", airHorn, "PlayAirHorn");
}

void Level2_DogWakeupSounds::OnStart() { SoundManager::OnStart(); }
void Level2_DogWakeupSounds::PlayDogBark() { PlaySoundData(dogBark); }
void Level2_DogWakeupSounds::PlayDogSleeping() { PlaySoundData(dogSleeping); }
void Level2_DogWakeupSounds::PlayAirHorn() { PlaySoundData(airHorn); }
void Level2_DogWakeupSounds::StopDogSleeping() { StopSoundData(dogSleeping); }
