/*
 * Runs a keypad whose typed characters gather in userInput, which the display copies. CheckAnswer
 * compares that string with correctAnswer and either completes the level or schedules RemoveTick
 * and ClearAll by name a second later. The names given to Expose must therefore stay the same as
 * those given to Invoke.
 */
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
  // The length is tested before num is appended, so the limit of four holds as long as each key
  // adds one character: "904" takes "6" and becomes "9046", and the next key is dropped with no
  // squeeze or sound.
  if (userInput.size() >= kMaxDigits) return;
  userInput += num;
  if (displayText) displayText->text = userInput;
  key_squeeze::Key(engine());
  answer_choice::Play(tapSound);
}

void NumKeyBoard::CheckAnswer() {
  // The whole text is compared, not a number, so leading zeros count and an empty or short entry
  // is simply wrong.
  if (userInput == correctAnswer) {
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
  userInput.clear();
  if (displayText) displayText->text.clear();
  key_squeeze::Submit(engine());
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
