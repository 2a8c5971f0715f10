/*
 * Counts the falcons the player clicks and completes the level when the count equals the size of
 * the list. FindFalcon fills a falcon's picture, switches its button off so it cannot count twice,
 * and on the last one schedules ShowCorrectImage, which shows the verdict and ends the level.
 */
#include "game/levels/Level66_FindFalcon.h"

#include <string>

#include "engine/tween/Tween.h"
#include "game/framework/SoundManager.h"

Level66_FindFalcon::Level66_FindFalcon() {
  Expose("ShowCorrectImage", [this] { ShowCorrectImage(); });
}

void Level66_FindFalcon::FindFalcon(int n) {
  if (n < 0 || n >= static_cast<int>(falcons.size())) return;
  auto* button = falcons[static_cast<size_t>(n)].get();
  // A falcon stops answering once found; a second click that slips through counts nothing.
  if (!button || !button->interactable) return;
  counter += 1;
  if (auto* image = button->object().GetComponent<eng::Image>()) eng::Tweens::Fill(*image, 1, 0.5f);
  button->interactable = false;
  ShowCount();
  // Each entry must hold a live button: an empty one is never counted, and the total would stay
  // out of reach.
  if (counter == static_cast<int>(falcons.size())) Invoke("ShowCorrectImage", correctImageDelay);
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(falconClip, 1);
}

void Level66_FindFalcon::ShowCorrectImage() {
  if (auto* verdict = correctImage.get()) verdict->CorrectState(true);
  LevelComplete();
}

void Level66_FindFalcon::ShowCount() {
  if (auto* text = counterText.get())
    text->text = std::to_string(counter) + " / " + std::to_string(falcons.size());
}
