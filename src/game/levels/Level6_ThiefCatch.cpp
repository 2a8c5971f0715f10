#include "game/levels/Level6_ThiefCatch.h"

Level6_ThiefCatchSounds::Level6_ThiefCatchSounds() {
  DeclareSound("police", police, "PlayPolice");
  DeclareSound("policeShout", policeShout, "PlayPoliceShout");
  DeclareSound("thiefCatch", thiefCatch, "PlayThiefCatch");
}

void Level6_ThiefCatchSounds::OnStart() { SoundManager::OnStart(); }
void Level6_ThiefCatchSounds::PlayPolice() { PlaySoundData(police); }
void Level6_ThiefCatchSounds::PlayPoliceShout() { PlaySoundData(policeShout); }
void Level6_ThiefCatchSounds::PlayThiefCatch() { PlaySoundData(thiefCatch); }
