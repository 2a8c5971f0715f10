#include "game/levels/Level10.h"

#include "game/levels/AnswerChoice.h"

Level10::Level10() {
  ExposeInt("CheckAns", [this](int isTrue) { CheckAns(isTrue != 0); });
  Expose("RemoveTick", [this] { RemoveTick(); });
}

void Level10::OnStart() {
  if (question) question->SetActive(true);
  StartRoutine(answer_choice::ShowOneByOne(allAns, showAnsDelay, 0.2f));
}

void Level10::CheckAns(bool isTrue) {
  storeRef = answer_choice::ClickedObject(engine());
  answer_choice::ShowVerdict(ansChecker.get(), ansCheck, isTrue);
  if (isTrue) {
    answer_choice::Tint(storeRef.get(), rightColor);
    StartRoutine(EnableCompletePanel());
  } else {
    answer_choice::Tint(storeRef.get(), wrongColor);
    Invoke("RemoveTick", 0.7f);
  }
  answer_choice::SetClickable(allAns, false);
}

void Level10::RemoveTick() {
  if (auto* checker = ansChecker.get()) answer_choice::TakeBack(checker->object(), allAns, storeRef, defaultColor);
}

eng::Routine Level10::EnableCompletePanel() {
  co_await eng::WaitSeconds{1};
  if (CompletePanel) CompletePanel->SetActive(true);
}
