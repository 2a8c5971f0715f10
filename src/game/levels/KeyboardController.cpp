/*
 * Runs the typed-answer row: one text slot per letter, with currentIndex as the next slot to fill.
 * Typing, hints and deletion all edit the slots and are ignored while Preferences::iskeyboardInput
 * is off. A finished word goes to AnswerChecker, which on a match turns that flag off and calls
 * back CorrectAnsColor. The edit buttons fade in once something is typed and out when the row is
 * empty.
 */
#include "game/levels/KeyboardController.h"

#include <cctype>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/framework/Preferences.h"
#include "game/levels/AnswerChecker.h"
#include "game/levels/AnswerChoice.h"
#include "game/levels/KeySqueeze.h"

namespace {
char LowerChar(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
}  // namespace

void KeyboardController::OnStart() {
  Preferences::iskeyboardInput = true;
  // Typing compares with this copy, while the hint reads the checker's own word each time.
  if (auto* checker = answerChecker.get()) correctAnswer = checker->correctAnswer;
}

std::string KeyboardController::Typed() const {
  std::string word;
  for (auto& slot : characterTexts)
    if (slot) word += slot->text;
  return word;
}

// Empty handles are passed over, so they count as filled.
bool KeyboardController::AllFilled() const {
  for (auto& slot : characterTexts)
    if (slot && slot->text.empty()) return false;
  return true;
}

void KeyboardController::TypeCharacter(const std::string& character) {
  if (!Preferences::iskeyboardInput) return;
  if (currentIndex < 0 || currentIndex >= static_cast<int>(characterTexts.size())) return;
  if (auto* slot = characterTexts[static_cast<size_t>(currentIndex)].get()) {
    // Starting from zero makes each new letter pop up from nothing.
    slot->object().transform().SetLocalScale({0, 0, 0});
    eng::Tweens::Scale(slot->object().transform(), {1, 1, 0}, 0.25f).SetEase(eng::Ease::OutBack);
    slot->text = character;
    slot->color = textColor;
  }
  currentIndex += 1;
  const std::string word = Typed();
  // Only an exact match (same case) is handed over: a full but wrong word just sits there.
  if (currentIndex == static_cast<int>(characterTexts.size()) && word == correctAnswer) {
    if (auto* checker = answerChecker.get()) checker->CheckAnswer(word);
  } else {
    ShowEditButtons();
  }
  key_squeeze::Key(engine());
  answer_choice::Play(keyTapSound);
}

// Corrects the first empty or wrong slot from the left, wherever the typing position is. For the
// answer "Cat" and the typed "cot", the c passes because case is ignored, and the o becomes a.
void KeyboardController::TypeNextCorrectCharacter() {
  if (!Preferences::iskeyboardInput) return;
  currentIndex += 1;
  ShowEditButtons();
  auto* checker = answerChecker.get();
  if (!checker) return;
  const std::string& answer = checker->correctAnswer;
  for (size_t i = 0; i < characterTexts.size() && i < answer.size(); ++i) {
    auto* slot = characterTexts[i].get();
    if (!slot) continue;
    const bool wrong = slot->text.empty() || slot->text.size() != 1 || LowerChar(slot->text[0]) != LowerChar(answer[i]);
    if (!wrong) continue;
    slot->text = std::string(1, answer[i]);
    slot->color = textColor;
    // The word may still differ in case from the answer here, as in "cat" for "Cat"; CheckAnswer
    // accepts that.
    if (AllFilled()) checker->CheckAnswer(Typed());
    return;
  }
}

void KeyboardController::Backspace() {
  if (!Preferences::iskeyboardInput || currentIndex < 1) return;
  // Steps back first because currentIndex points past the last typed letter: at 3, slot 2 is
  // cleared.
  currentIndex -= 1;
  // Hints also advance currentIndex and can take it beyond the row, so the bound is checked before
  // reading the slot.
  if (currentIndex < static_cast<int>(characterTexts.size()))
    if (auto* slot = characterTexts[static_cast<size_t>(currentIndex)].get()) slot->text.clear();
  if (currentIndex == 0) HideEditButtons();
}

void KeyboardController::ClearAll() {
  if (!Preferences::iskeyboardInput) return;
  for (auto& slot : characterTexts)
    if (slot) slot->text.clear();
  // Must be reset before HideEditButtons, which does nothing while the index is above 0.
  currentIndex = 0;
  HideEditButtons();
}

void KeyboardController::CorrectAnsColor() {
  for (auto& slot : characterTexts)
    if (slot) slot->color = correctAnsColor;
}

void KeyboardController::ShowEditButtons() {
  if (currentIndex >= 1) FadeEditButtons(1, eng::Ease::OutBounce);
}

void KeyboardController::HideEditButtons() {
  if (currentIndex <= 0) FadeEditButtons(0, eng::Ease::InFlash);
}

void KeyboardController::FadeEditButtons(float alpha, eng::Ease ease) {
  for (auto& button : back_Reset_Btn) {
    if (!button) continue;
    auto* image = button->object().GetComponent<eng::Image>();
    if (!image) continue;
    // Ends a fade still running, so that opposite fades do not pull on the same alpha.
    eng::Tweens::Kill(*image);
    eng::Tweens::Fade(*image, alpha, 0.3f).SetEase(ease);
  }
}
