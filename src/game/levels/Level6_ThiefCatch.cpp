#include "game/levels/Level6_ThiefCatch.h"

Level6_ThiefCatchSounds::Level6_ThiefCatchSounds() {
  Expose("PlayPolice", [this] { PlayPolice(); });
  Expose("PlayPoliceShout", [this] { PlayPoliceShout(); });
  Expose("PlayThiefCatch", [this] { PlayThiefCatch(); });
}

void Level6_ThiefCatchSounds::OnStart() { SoundManager::OnStart(); }
void Level6_ThiefCatchSounds::PlayPolice() { PlaySoundData(police); }
void Level6_ThiefCatchSounds::PlayPoliceShout() { PlaySoundData(policeShout); }
void Level6_ThiefCatchSounds::PlayThiefCatch() { PlaySoundData(thiefCatch); }
