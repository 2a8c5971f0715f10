/*
 * Judges a word and plays the solved sequence. A match closes keyboard input, recolours the
 * letters and starts two independent timelines: Merge, which brings the pieces together and
 * reveals the solution, and ShowTick, which completes the level after correctImageDelay. A
 * mismatch returns without any effect.
 */
#include "game/levels/AnswerChecker.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/framework/Preferences.h"
#include "game/levels/AnswerChoice.h"
#include "game/levels/KeyboardController.h"

namespace {
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

AnswerChecker::AnswerChecker() {
  Expose("ShowTick", [this] { ShowTick(); });
}

void AnswerChecker::CheckAnswer(const std::string& playerAnswer) {
  if (Lower(playerAnswer) != Lower(correctAnswer)) return;
  // KeyboardController checks this flag before each edit, so the accepted word can no longer
  // change.
  Preferences::iskeyboardInput = false;
  if (auto* keys = keyboard.get()) keys->CorrectAnsColor();
  StartRoutine(Merge());
  Invoke("ShowTick", correctImageDelay);
}

eng::Routine AnswerChecker::Merge() {
  co_await eng::WaitSeconds{0.15f};
  const bool merges = margeObj.size() >= 2 && margeObj[0] && margeObj[1];
  if (merges) {
    // Both pieces meet at x 0 on the first piece's height, read before either one moves.
    const float y = margeObj[0]->transform().position().y;
    for (int i = 0; i < 2; ++i)
      eng::Tweens::Move(margeObj[i]->transform(), {0, y, 0}, 0.3f).SetEase(eng::Ease::InBack);
  }
  co_await eng::WaitSeconds{0.3f};
  // The handles are tested again because a piece may have gone during the wait.
  if (merges)
    for (int i = 0; i < 2; ++i)
      if (margeObj[i]) margeObj[i]->SetActive(false);
  if (margeParti) margeParti->SetActive(true);
  if (finalObj) finalObj->SetActive(true);
  if (auto* keys = keyboard.get()) answer_choice::Play(keys->finalObjSound);
}

void AnswerChecker::ShowTick() {
  if (correctImg) correctImg->SetActive(true);
  LevelComplete();
}

void AnswerChecker::LevelFailed() {
  if (winPanel) winPanel->SetActive(false);
  BaseLevel::LevelFailed();
}
