/*
 * Keeps a number that plus and minus change and Submit checks against correctAnswer. The buttons
 * share isSolved, which the right answer sets and nothing here clears, so the number then stays
 * fixed. A wrong answer leaves the level open and has its cross shrunk away by HideCross.
 */
#include "game/levels/Level40.h"

#include "engine/tween/Tween.h"
#include "game/levels/AnswerChoice.h"

Level40::Level40() {
  Expose("PlusValue", [this] { PlusValue(); });
  Expose("MinusValue", [this] { MinusValue(); });
  Expose("Submit", [this] { Submit(); });
  Expose("HideCross", [this] { HideCross(); });
}

void Level40::PlusValue() {
  if (isSolved) return;
  // Starting from -1, the first press shows 0, so the default answer "5" takes six presses.
  value += 1;
  if (mainText) mainText->text = std::to_string(value);
  ButtonFeedback();
  answer_choice::Play(clickSound);
}

void Level40::MinusValue() {
  // A count of squares is never below 0; before the first plus the number is not shown yet.
  if (isSolved || value <= 0) return;
  value -= 1;
  if (mainText) mainText->text = std::to_string(value);
  ButtonFeedback();
  answer_choice::Play(clickSound);
}

void Level40::Submit() {
  if (isSolved) return;
  // The shown text is what counts, so the answer must be on screen exactly.
  if (mainText && mainText->text == correctAnswer) {
    isSolved = true;
    if (auto* verdict = correctImage.get()) verdict->CorrectState(true);
    LevelComplete();
    answer_choice::Play(rightSoud);
  } else {
    if (auto* verdict = correctImage.get()) verdict->CorrectState(false);
    Invoke("HideCross", 0.7f);
    answer_choice::Play(wrongSound);
  }
  ButtonFeedback();
}

void Level40::HideCross() {
  auto* verdict = correctImage.get();
  if (!verdict || !verdict->correctImage) return;
  // Held as a handle because the tween ends 0.2 s later, when the picture may be gone.
  eng::Handle<eng::Object> picture = &verdict->correctImage->object();
  eng::Tweens::Scale(picture->transform(), 0.0f, 0.2f).SetEase(eng::Ease::InBack).OnComplete([picture] {
    if (picture) picture->SetActive(false);
  });
}

void Level40::ButtonFeedback() {
  auto* button = answer_choice::ClickedObject(engine());
  if (!button) return;
  // Ends a tween still running from an earlier press, so two never fight over the button's scale.
  eng::Tweens::Kill(button->transform());
  eng::Handle<eng::Object> pressed = button;
  eng::Tweens::Scale(button->transform(), {0.93f, 0.93f, 0}, 0.15f).SetEase(eng::Ease::Linear).OnComplete([pressed] {
    if (pressed) eng::Tweens::Scale(pressed->transform(), {1, 1, 0}, 0.1f).SetEase(eng::Ease::OutBack);
  });
}
