/*
 * Stops a leak with a single tap on the wheel. The drip loop runs from OnStart until TapWheel
 * silences it, locks the controls and spins the handle. The end of the spin calls LeakStopped,
 * which changes the scene and queues the verdict.
 */
#include "game/levels/Level72_StopLeak.h"

#include "engine/tween/Tween.h"
#include "game/framework/SoundManager.h"

Level72_StopLeak::Level72_StopLeak() {
  Expose("TapWheel", [this] { TapWheel(); });
  Expose("ShowCorrectImage", [this] { ShowCorrectImage(); });
}

void Level72_StopLeak::OnStart() {
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlayLoopingSoundEffect(dippingClip, 0.6f);
}

// The spin takes 52 turns of 0.025 seconds, so the water stops about 1.3 seconds after the tap,
// while the drip sound ends at once.
void Level72_StopLeak::TapWheel() {
  auto* sounds = SoundManager::Instance.get();
  if (sounds) {
    sounds->StopLoopingSoundEffect(dippingClip);
    sounds->PlaySoundEffect(spinHandleClip, 1);
  }
  auto* button = wheel.get();
  // Locked before the spin starts, so that a second tap cannot begin another one and run
  // LeakStopped twice.
  if (button) button->interactable = false;
  if (auto* d = drum.get()) d->is_dragable = false;
  if (!button) return;
  // 52 quick turns of the handle, each taking up where the last one ended.
  eng::Tweens::LocalRotate(button->transform(), {0, 0, 350}, 0.025f)
      .SetLoops(52, eng::LoopType::Incremental)
      .OnComplete([this] { LeakStopped(); });
}

void Level72_StopLeak::LeakStopped() {
  if (auto* o = leakingWater.get()) o->SetActive(false);
  if (auto* o = girl.get()) o->SetActive(false);
  if (auto* o = girlHappy.get()) o->SetActive(true);
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(girlHappyClip, 1);
  Invoke("ShowCorrectImage", correctImageDelay);
}

void Level72_StopLeak::ShowCorrectImage() {
  if (auto* verdict = correctImage.get()) verdict->CorrectState(true);
  LevelComplete();
}
