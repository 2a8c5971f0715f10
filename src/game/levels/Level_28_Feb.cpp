/*
 * Runs a multiple-choice question: OnStart starts the asking routine, and CheckAns marks the
 * choice, then either completes the level or takes the mark back after 0.7 s.
 */
#include "game/levels/Level_28_Feb.h"

#include "game/levels/AnswerChoice.h"

Level_28_Feb::Level_28_Feb() {
  // The exposed call carries an int, so 0 means wrong and every other value means right.
  ExposeInt("CheckAns", [this](int isTrue) { CheckAns(isTrue != 0); });
  Expose("RemoveTick", [this] { RemoveTick(); });
}

void Level_28_Feb::OnStart() { StartRoutine(AskQuestion()); }

void Level_28_Feb::CheckAns(bool isTrue) {
  MarkAnswer(engine(), isTrue);
  if (isTrue) {
    answer_choice::Play(correct);
    LevelComplete();
  } else {
    Invoke("RemoveTick", 0.7f);
    answer_choice::Play(wrong);
  }
}

void Level_28_Feb::RemoveTick() { TakeAnswerBack(); }
