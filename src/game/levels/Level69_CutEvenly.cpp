#include "game/levels/Level69_CutEvenly.h"

Level69_CutEvenSounds::Level69_CutEvenSounds() {
  DeclareSound("scissors", scissors, "PlayScissor", "StopScissor");
  DeclareSound("girlWoho", girlWoho, "PlayGirlWoho");
}

void Level69_CutEvenSounds::OnStart() { SoundManager::OnStart(); }
void Level69_CutEvenSounds::PlayScissor() { PlaySoundData(scissors); }
void Level69_CutEvenSounds::PlayGirlWoho() { PlaySoundData(girlWoho); }
void Level69_CutEvenSounds::StopScissor() { StopSoundData(scissors); }
