#include "game/levels/Level63_Clue.h"

Level63_ClueSounds::Level63_ClueSounds() {
  DeclareSound("girlHuh", girlHuh, "PlayGirlHuh");
  DeclareSound("girlLaugh", girlLaugh, "PlayGirlLaugh");
  DeclareSound("huh", huh, "PlayHuh");
  DeclareSound("tapR", tapR, "PlayTapR");
  DeclareSound("pop", pop, "PlayPop");
}

void Level63_ClueSounds::OnStart() { SoundManager::OnStart(); }
void Level63_ClueSounds::PlayGirlHuh() { PlaySoundData(girlHuh); }
void Level63_ClueSounds::PlayGirlLaugh() { PlaySoundData(girlLaugh); }
void Level63_ClueSounds::PlayHuh() { PlaySoundData(huh); }
void Level63_ClueSounds::PlayTapR() { PlaySoundData(tapR); }
void Level63_ClueSounds::PlayPop() { PlaySoundData(pop); }
