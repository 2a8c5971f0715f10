/*
 * Asks a question and handles its answers by QuestionPartIndex. A right answer at index 0 has its
 * mark taken back and the next part swapped in after 0.7 seconds; at index 1 it completes the
 * level. A wrong answer only loses its mark, so the index stays put.
 */
#include "game/levels/Level11.h"

#include "game/levels/AnswerChoice.h"

Level11::Level11() {
  ExposeInt("CheckAns", [this](int isTrue) { CheckAns(isTrue != 0); });
  Expose("RemoveTick", [this] { RemoveTick(); });
  Expose("EnableNextPart", [this] { EnableNextPart(); });
}

void Level11::OnStart() { StartRoutine(AskQuestion()); }

void Level11::CheckAns(bool isTrue) {
  MarkAnswer(engine(), isTrue);
  if (isTrue) {
    answer_choice::Play(correct);
    if (QuestionPartIndex < 1) {
      Invoke("RemoveTick", 0.7f);
      Invoke("EnableNextPart", 0.7f);
    } else {
      LevelComplete();
    }
  } else {
    Invoke("RemoveTick", 0.7f);
    answer_choice::Play(wrong);
  }
}

void Level11::RemoveTick() { TakeAnswerBack(); }

void Level11::EnableNextPart() {
  // The last part stays up: a late call must not step past the end of the list.
  if (QuestionPartIndex + 1 >= static_cast<int>(questionPart.size())) return;
  if (auto& part = questionPart[static_cast<size_t>(QuestionPartIndex)]) part->SetActive(false);
  // With two parts, 0 is hidden and 1 shown; another call stops at the guard, since 1 + 1 >= 2.
  ++QuestionPartIndex;
  if (auto& part = questionPart[static_cast<size_t>(QuestionPartIndex)]) part->SetActive(true);
}
