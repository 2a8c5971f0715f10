/*
 * Compares a number the player steps up and down with the count of slices. The plus and minus
 * handlers change currentNumber and redraw it through ShowNumber. SubmitBtnFunc either freezes the
 * board and schedules ShowCorrectImage, or pops up a cross that HideCross later removes.
 */
#include "game/levels/Level54_WatermelonSlices.h"

#include "engine/tween/Tween.h"
#include "game/levels/AnswerChoice.h"

Level54_WatermelonSlices::Level54_WatermelonSlices() {
  Expose("PlusBtnFunc", [this] { PlusBtnFunc(); });
  Expose("MinusBtnFunc", [this] { MinusBtnFunc(); });
  Expose("SubmitBtnFunc", [this] { SubmitBtnFunc(); });
  Expose("ShowCorrectImage", [this] { ShowCorrectImage(); });
  Expose("HideCross", [this] { HideCross(); });
}

void Level54_WatermelonSlices::ShowNumber() {
  if (numberText) numberText->text = std::to_string(currentNumber);
}

void Level54_WatermelonSlices::PlusBtnFunc() {
  currentNumber += 1;
  ShowNumber();
  answer_choice::Play(popClip);
}

void Level54_WatermelonSlices::MinusBtnFunc() {
  // At 0 the press is ignored without a sound, so the number never goes negative; plus has no
  // upper limit.
  if (currentNumber <= 0) return;
  currentNumber -= 1;
  ShowNumber();
  answer_choice::Play(popClip);
}

void Level54_WatermelonSlices::SubmitBtnFunc() {
  if (currentNumber == static_cast<int>(slices.size())) {
    for (auto& slice : slices)
      if (slice) slice->is_dragable = false;
    // Disabled before the delay, so the answer cannot be changed or submitted again while the
    // verdict is pending.
    for (auto* button : {submitBtn.get(), plusBtn.get(), negativeBtn.get()})
      if (button) button->interactable = false;
    Invoke("ShowCorrectImage", correctImageDelay);
  } else {
    answer_choice::Play(wrongClip);
    if (auto* cross = crossObj.get())
      eng::Tweens::Scale(cross->transform(), 0.8f, 0.4f).SetEase(eng::Ease::OutBack);
    // The cross stays up for a full second after the latest wrong submit.
    CancelInvoke("HideCross");
    Invoke("HideCross", 1);
  }
  answer_choice::Play(submitClip);
}

void Level54_WatermelonSlices::HideCross() {
  if (auto* cross = crossObj.get()) {
    // A growth still running would overwrite the zero scale, so it is killed first.
    eng::Tweens::Kill(cross->transform());
    cross->transform().SetLocalScale({0, 0, 0});
  }
}

void Level54_WatermelonSlices::ShowCorrectImage() {
  if (auto* verdict = correctImage.get()) verdict->CorrectState(true);
  LevelComplete();
}
