/*
 * Judges a tapped answer: CheckAns remembers the clicked object, shows the verdict and tints the
 * answer. A right one completes the level; a wrong one is taken back by RemoveTick 0.7 s later.
 */
#include "game/levels/Level34.h"

#include "game/levels/AnswerChoice.h"

Level34::Level34() {
  ExposeInt("CheckAns", [this](int isTrue) { CheckAns(isTrue != 0); });
  Expose("RemoveTick", [this] { RemoveTick(); });
  ExposeInt("TickPos", [this](int i) { TickPos(i); });
}

void Level34::OnStart() {
  if (question) question->SetActive(true);
}

void Level34::CheckAns(bool isTrue) {
  // Kept in a field because RemoveTick needs the same object after the delay.
  storeRef = answer_choice::ClickedObject(engine());
  if (auto* verdict = ansChecker.get()) verdict->CorrectState(isTrue);
  if (isTrue) {
    answer_choice::Tint(storeRef.get(), rightColor);
    answer_choice::Play(correct);
    LevelComplete();
  } else {
    answer_choice::Tint(storeRef.get(), wrongColor);
    Invoke("RemoveTick", 0.7f);
    answer_choice::Play(wrong);
  }
  answer_choice::SetClickable(allAns, false);
}

void Level34::RemoveTick() {
  auto* verdict = ansChecker.get();
  if (verdict && verdict->correctImage)
    answer_choice::TakeBack(verdict->correctImage->object(), allAns, storeRef, defaultColor);
}
