#include "game/levels/Level_28_Feb.h"

#include "game/levels/AnswerChoice.h"

Level_28_Feb::Level_28_Feb() {
  ExposeInt("CheckAns", [this](int isTrue) { CheckAns(isTrue != 0); });
  Expose("RemoveTick", [this] { RemoveTick(); });
}

void Level_28_Feb::OnStart() {
  if (question) question->SetActive(true);
  StartRoutine(answer_choice::ShowOneByOne(allAns, showAnsDelay, 0.2f));
}

void Level_28_Feb::CheckAns(bool isTrue) {
  storeRef = answer_choice::ClickedObject(engine());
  answer_choice::ShowVerdict(ansChecker.get(), ansCheck, isTrue);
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

void Level_28_Feb::RemoveTick() {
  if (auto* checker = ansChecker.get()) answer_choice::TakeBack(checker->object(), allAns, storeRef, defaultColor);
}
