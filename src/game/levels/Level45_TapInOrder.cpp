/*
 * Counts button taps and judges their order once there have been as many as the sequence has
 * entries. TapFunction keeps two tallies: counter for every accepted tap, currentIndex for those
 * that matched the next expected button. SubmitFunction compares currentIndex with the sequence
 * length and either schedules ShowCorrectImage or fails the level.
 */
#include "game/levels/Level45_TapInOrder.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "game/framework/SoundManager.h"

Level45_TapInOrder::Level45_TapInOrder() {
  Expose("SubmitFunction", [this] { SubmitFunction(); });
  Expose("ShowCorrectImage", [this] { ShowCorrectImage(); });
}

void Level45_TapInOrder::TapFunction(int b) {
  const auto length = static_cast<int>(correctSequence.size());
  // Past the last tap the answer is already judged; a button tapped twice counts once.
  if (counter >= length) return;
  if (b < 0 || b >= static_cast<int>(OrderButtons.size())) return;
  auto* button = OrderButtons[static_cast<size_t>(b)].get();
  if (!button || !button->interactable) return;
  counter += 1;
  if (auto* o = correctOrderImg.get()) o->SetActive(false);
  button->interactable = false;
  if (b < static_cast<int>(CounterHolder.size())) {
    if (auto* holder = CounterHolder[static_cast<size_t>(b)].get()) {
      holder->SetActive(true);
      auto& t = holder->transform();
      if (t.childCount() > 0)
        if (auto* text = t.GetChild(0).object().GetComponent<eng::Text>()) text->text = std::to_string(counter);
    }
  }
  // A wrong tap leaves currentIndex behind for good. With the default 1 to 8, tapping 2 and then 1
  // matches 1, after which 2 is expected but its button is already disabled, so currentIndex ends
  // at 1.
  if (currentIndex < length && b == correctSequence[static_cast<size_t>(currentIndex)]) currentIndex += 1;
  if (counter == length) SubmitFunction();
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(tapClip, 1);
}

void Level45_TapInOrder::SubmitFunction() {
  if (currentIndex >= static_cast<int>(correctSequence.size())) {
    Invoke("ShowCorrectImage", correctImageDelay);
    return;
  }
  if (auto* verdict = correctImage.get()) verdict->CorrectState(false);
  LevelFailed();
}

void Level45_TapInOrder::ShowCorrectImage() {
  if (auto* verdict = correctImage.get()) verdict->CorrectState(true);
  LevelComplete();
}
