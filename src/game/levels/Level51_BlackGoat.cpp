/*
 * Turns a goat black by swapping its two child pictures and finishes through two delayed calls.
 * ConvertToBlackGoat schedules CorrectAfterDelay, which clears flag, stops the word from being
 * dragged and schedules ShowCorrectImage to complete the level.
 */
#include "game/levels/Level51_BlackGoat.h"

#include "game/framework/SoundManager.h"

Level51_BlackGoat::Level51_BlackGoat() {
  Expose("ChangePromptText", [this] { ChangePromptText(); });
  Expose("CorrectAfterDelay", [this] { CorrectAfterDelay(); });
  Expose("ShowCorrectImage", [this] { ShowCorrectImage(); });
}

void Level51_BlackGoat::ChangePromptText() {
  if (auto* o = promptTxt.get()) o->SetActive(false);
  if (auto* o = promptTxt2.get()) o->SetActive(true);
}

void Level51_BlackGoat::ConvertToBlackGoat(eng::Object& goat) {
  if (auto* verdict = correctImage.get()) {
    // Every conversion moves the verdict, so it ends up on the goat converted last. Its z is fixed
    // at 0 and not taken from the goat.
    auto p = goat.transform().position();
    verdict->transform().SetPosition({p.x, p.y, 0});
  }
  auto& t = goat.transform();
  if (t.childCount() > 0) t.GetChild(0).object().SetActive(true);
  if (t.childCount() > 1) t.GetChild(1).object().SetActive(false);
  // Every conversion asks; only the first one completes (flag).
  Invoke("CorrectAfterDelay", 1.0f);
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(goatClip, 1);
}

void Level51_BlackGoat::CorrectAfterDelay() {
  if (!flag) return;
  flag = false;
  if (auto* drag = blackTxt.get()) drag->is_dragable = false;
  Invoke("ShowCorrectImage", correctImageDelay);
}

void Level51_BlackGoat::ShowCorrectImage() {
  if (auto* verdict = correctImage.get()) verdict->CorrectState(true);
  LevelComplete();
}
