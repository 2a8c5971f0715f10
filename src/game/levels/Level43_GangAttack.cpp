/*
 * Swaps the boy for his masked picture when the mask is dropped, plays the laugh, and after
 * correctImageDelay shows the verdict and completes the level; the delayed step is found by its
 * exposed name.
 */
#include "game/levels/Level43_GangAttack.h"

#include "game/framework/SoundManager.h"

Level43_GangAttack::Level43_GangAttack() {
  Expose("PlaceMask", [this] { PlaceMask(); });
  Expose("ShowCorrectImage", [this] { ShowCorrectImage(); });
}

void Level43_GangAttack::PlaceMask() {
  if (auto* o = mask.get()) o->SetActive(false);
  if (auto* o = boy.get()) o->SetActive(false);
  if (auto* o = boy_masked.get()) o->SetActive(true);
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(gangLaughClip, 1);
  Invoke("ShowCorrectImage", correctImageDelay);
}

void Level43_GangAttack::ShowCorrectImage() {
  if (auto* verdict = correctImage.get()) verdict->CorrectState(true);
  LevelComplete();
}
