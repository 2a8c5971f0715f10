/*
 * Judges a tapped answer and allows another try: a right one completes the level, while a wrong
 * one is shaken sideways and taken back by RemoveTick 0.7 s later.
 */
#include "game/levels/Level35.h"

#include "engine/tween/Tween.h"
#include "game/levels/AnswerChoice.h"

Level35::Level35() {
  ExposeInt("CheckAns", [this](int isTrue) { CheckAns(isTrue != 0); });
  Expose("RemoveTick", [this] { RemoveTick(); });
  ExposeInt("TickPos", [this](int i) { TickPos(i); });
}

void Level35::OnStart() {
  if (question) question->SetActive(true);
}

void Level35::CheckAns(bool isTrue) {
  storeRef = answer_choice::ClickedObject(engine());
  if (auto* verdict = ansChecker.get()) verdict->CorrectState(isTrue);
  if (isTrue) {
    answer_choice::Play(correct);
    LevelComplete();
  } else {
    if (auto* clicked = storeRef.get()) eng::Tweens::PunchPosition(clicked->transform(), {8, 0, 0}, 1, 10, 1);
    Invoke("RemoveTick", 0.7f);
    answer_choice::Play(wrong);
  }
  // Reached after either verdict, so the answers are already locked while a wrong one waits to be
  // taken back.
  answer_choice::SetClickable(allAns, false);
}

void Level35::RemoveTick() {
  auto* verdict = ansChecker.get();
  // No answer was tinted in CheckAns, so no colour is passed for restoring.
  if (verdict && verdict->correctImage)
    answer_choice::TakeBack(verdict->correctImage->object(), allAns, storeRef, std::nullopt);
}
