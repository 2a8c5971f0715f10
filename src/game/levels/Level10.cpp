/*
 * Runs a single question: a right answer brings up the completion panel one second later, while a
 * wrong one is marked and then taken back after 0.7 seconds.
 */
#include "game/levels/Level10.h"

#include "game/levels/AnswerChoice.h"

Level10::Level10() {
  ExposeInt("CheckAns", [this](int isTrue) { CheckAns(isTrue != 0); });
  Expose("RemoveTick", [this] { RemoveTick(); });
}

void Level10::OnStart() { StartRoutine(AskQuestion()); }

void Level10::CheckAns(bool isTrue) {
  MarkAnswer(engine(), isTrue);
  if (isTrue) {
    StartRoutine(EnableCompletePanel());
  } else {
    Invoke("RemoveTick", 0.7f);
  }
}

void Level10::RemoveTick() { TakeAnswerBack(); }

eng::Routine Level10::EnableCompletePanel() {
  co_await eng::WaitSeconds{1};
  if (CompletePanel) CompletePanel->SetActive(true);
}
