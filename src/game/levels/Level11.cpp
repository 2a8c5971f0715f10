#include "game/levels/Level11.h"

#include "game/levels/AnswerChoice.h"

Level11::Level11() {
  ExposeInt("CheckAns", [this](int isTrue) { CheckAns(isTrue != 0); });
  Expose("RemoveTick", [this] { RemoveTick(); });
  Expose("EnableNextPart", [this] { EnableNextPart(); });
}

void Level11::OnStart() {
  if (question) question->SetActive(true);
  StartRoutine(answer_choice::ShowOneByOne(allAns, showAnsDelay, 0.2f));
}

void Level11::CheckAns(bool isTrue) {
  storeRef = answer_choice::ClickedObject(engine());
  answer_choice::ShowVerdict(ansChecker.get(), ansCheck, isTrue);
  if (isTrue) {
    answer_choice::Tint(storeRef.get(), rightColor);
    answer_choice::Play(correct);
    if (QuestionPartIndex < 1) {
      Invoke("RemoveTick", 0.7f);
      Invoke("EnableNextPart", 0.7f);
    } else {
      LevelComplete();
    }
  } else {
    answer_choice::Tint(storeRef.get(), wrongColor);
    Invoke("RemoveTick", 0.7f);
    answer_choice::Play(wrong);
  }
  answer_choice::SetClickable(allAns, false);
}

void Level11::RemoveTick() {
  if (auto* checker = ansChecker.get()) answer_choice::TakeBack(checker->object(), allAns, storeRef, defaultColor);
}

void Level11::EnableNextPart() {
  // The last part stays up: a late call must not step past the end of the list.
  if (QuestionPartIndex + 1 >= static_cast<int>(questionPart.size())) return;
  if (auto& part = questionPart[static_cast<size_t>(QuestionPartIndex)]) part->SetActive(false);
  ++QuestionPartIndex;
  if (auto& part = questionPart[static_cast<size_t>(QuestionPartIndex)]) part->SetActive(true);
}
