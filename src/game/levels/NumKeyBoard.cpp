#include "game/levels/NumKeyBoard.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/levels/AnswerChoice.h"
#include "game/levels/KeySqueeze.h"

NumKeyBoard::NumKeyBoard() {
  Expose("RemoveTick", [this] { RemoveTick(); });
  Expose("ClearAll", [this] { ClearAll(); });
}

void NumKeyBoard::AddNumber(const std::string& num) {
  if (isSolved) return;
  ClearWrongCodeNow();
  if (userInput.size() >= kMaxDigits) return;
  userInput += num;
  if (displayText) displayText->text = userInput;
  key_squeeze::Key(engine());
  answer_choice::Play(tapSound);
}

void NumKeyBoard::CheckAnswer() {
  if (isSolved) return;
  // The last wrong code's delayed clean-up belongs to it, not to this answer.
  CancelInvoke("RemoveTick");
  CancelInvoke("ClearAll");
  // A shrink of the last cross still running would hide this verdict when it ends.
  if (auto* verdict = ansChecker.get(); verdict && verdict->correctImage && verdict->correctImage->object().activeSelf()) {
    eng::Tweens::Kill(verdict->correctImage->transform());
    verdict->correctImage->transform().SetLocalScale({1, 1, 1});
  }
  if (userInput == correctAnswer) {
    isSolved = true;
    if (auto* verdict = ansChecker.get()) verdict->CorrectState(true);
    LevelComplete();
    answer_choice::Play(tapSound);
  } else {
    if (auto* verdict = ansChecker.get()) verdict->CorrectState(false);
    Invoke("RemoveTick", 1);
    Invoke("ClearAll", 1);
    answer_choice::Play(wrongSound);
  }
  key_squeeze::Submit(engine());
}

void NumKeyBoard::ClearAll() {
  if (isSolved) return;
  userInput.clear();
  if (displayText) displayText->text.clear();
  key_squeeze::Submit(engine());
}

void NumKeyBoard::DeleteLast() {
  if (isSolved) return;
  if (IsInvoking("ClearAll")) {
    ClearWrongCodeNow();  // the whole wrong code goes, as it would a moment later
    return;
  }
  if (userInput.empty()) return;
  userInput.pop_back();
  if (displayText) displayText->text = userInput;
  key_squeeze::Key(engine());
  answer_choice::Play(tapSound);
}

void NumKeyBoard::ClearWrongCodeNow() {
  if (!IsInvoking("ClearAll")) return;
  CancelInvoke("RemoveTick");
  CancelInvoke("ClearAll");
  // At once, not with the shrink: a shrink still running would hide the next verdict.
  if (auto* verdict = ansChecker.get(); verdict && verdict->correctImage) {
    eng::Tweens::Kill(verdict->correctImage->transform());
    verdict->correctImage->object().SetActive(false);
  }
  userInput.clear();
  if (displayText) displayText->text.clear();
}

void NumKeyBoard::CompleteLevel() {
  if (CompletePanel) CompletePanel->SetActive(true);
}

void NumKeyBoard::RemoveTick() {
  auto* verdict = ansChecker.get();
  if (!verdict || !verdict->correctImage) return;
  // The tween ends 0.2 s later, so its callback keeps a handle and tests it again, in case the
  // picture has been destroyed by then. The picture is switched off only once it has shrunk to
  // nothing.
  eng::Handle<eng::Object> picture = &verdict->correctImage->object();
  eng::Tweens::Scale(picture->transform(), 0.0f, 0.2f).SetEase(eng::Ease::InBack).OnComplete([picture] {
    if (picture) picture->SetActive(false);
  });
}
