#include "game/levels/Level15_BoatCross.h"

Level15_BoatCrossSounds::Level15_BoatCrossSounds() {
  DeclareSound("rain", rain, "PlayRain", "StopRain");
  DeclareSound("drag", drag, "PlayDrag");
  DeclareSound("thunder", thunder, "PlayThunder");
}

void Level15_BoatCrossSounds::OnStart() { SoundManager::OnStart(); }
void Level15_BoatCrossSounds::PlayRain() { PlaySoundData(rain); }
void Level15_BoatCrossSounds::PlayDrag() { PlaySoundData(drag); }
void Level15_BoatCrossSounds::PlayThunder() { PlaySoundData(thunder); }
void Level15_BoatCrossSounds::StopRain() { StopSoundData(rain); }
