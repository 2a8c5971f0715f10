#include "game/levels/Level30_OrangeFalling.h"

Level30_OrangeFallSounds::Level30_OrangeFallSounds() {
  DeclareSound("answerPop", answerPop, "PlayAnswerPop");
}

void Level30_OrangeFallSounds::OnStart() { SoundManager::OnStart(); }
void Level30_OrangeFallSounds::PlayAnswerPop() { PlaySoundData(answerPop); }
