/*
 * Merges the two and the three into a five once they are reported combined, then completes the
 * level.
 */
#include "game/levels/Level7_NumberPlus.h"

Level7_NumberSounds::Level7_NumberSounds() { DeclareSound("answerPop", answerPop, "PlayAnswerPop"); }

void Level7_NumberSounds::OnStart() { SoundManager::OnStart(); }
void Level7_NumberSounds::PlayAnswerPop() { PlaySoundData(answerPop); }

Level7_NumberPlus::Level7_NumberPlus() { Expose("NumbersCombined", [this] { NumbersCombined(); }); }

void Level7_NumberPlus::NumbersCombined() {
  sound->PlaySoundData(sound->answerPop);
  for (auto& d : drags)
    if (d) d->is_dragable = false;
  two->SetActive(false);
  three->SetActive(false);
  // Halfway between them: x at -1 and 3 gives 1. Depth is then set to 0 for both the five and the
  // cloud.
  eng::Vec3 mid = (two->transform().position() + three->transform().position()) * 0.5f;
  mid.z = 0;
  five->transform().SetPosition(mid);
  cloud->transform().SetPosition(mid);
  five->SetActive(true);
  cloud->SetActive(true);
  CallCorrect(0.75f);
  CallLevelComplete();
}
