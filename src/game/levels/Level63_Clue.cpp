#include "game/levels/Level63_Clue.h"

Level63_ClueSounds::Level63_ClueSounds() {
  Expose("PlayGirlHuh", [this] { PlayGirlHuh(); });
  Expose("PlayGirlLaugh", [this] { PlayGirlLaugh(); });
  Expose("PlayHuh", [this] { PlayHuh(); });
  Expose("PlayTapR", [this] { PlayTapR(); });
  Expose("PlayPop", [this] { PlayPop(); });
}

void Level63_ClueSounds::OnStart() { SoundManager::OnStart(); }
void Level63_ClueSounds::PlayGirlHuh() { PlaySoundData(girlHuh); }
void Level63_ClueSounds::PlayGirlLaugh() { PlaySoundData(girlLaugh); }
void Level63_ClueSounds::PlayHuh() { PlaySoundData(huh); }
void Level63_ClueSounds::PlayTapR() { PlaySoundData(tapR); }
void Level63_ClueSounds::PlayPop() { PlaySoundData(pop); }
