#include "game/levels/Level3_FaceMosquitoLevel.h"

Level3_FaceMosquitoSounds::Level3_FaceMosquitoSounds() {
  DeclareSound("buzz", buzz, "PlayBuzz", "StopBuzz");
  DeclareSound("slideUp", slideUp, "PlaySlideUp");
  DeclareSound("spray", spray, "PlaySpray");
  DeclareSound("swattHit", swattHit, "PlaySwat");
}

void Level3_FaceMosquitoSounds::OnStart() { SoundManager::OnStart(); }
void Level3_FaceMosquitoSounds::PlayBuzz() { PlaySoundData(buzz); }
void Level3_FaceMosquitoSounds::PlaySlideUp() { PlaySoundData(slideUp); }
void Level3_FaceMosquitoSounds::StopBuzz() { StopSoundData(buzz); }
void Level3_FaceMosquitoSounds::PlaySpray() { PlaySoundData(spray); }
void Level3_FaceMosquitoSounds::PlaySwat() { PlaySoundData(swattHit); }
