/*
 * Collects a typed word one slot at a time, with currentIndex marking where the next key lands.
 * Key presses and reveals both write into characterTexts; a finished word goes to the
 * AnswerChecker, while a full row typed wrong is shaken and stays for editing. The paid reveal
 * settles the coins, then joins the free reveal's path. Preferences::iskeyboardInput gates typing,
 * revealing and deleting alike. OnStart has to run first, as it supplies the answer to compare
 * with and the row's rest position.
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
// The unsigned cast matters because std::tolower is undefined for negative char values other than
// EOF.
char LowerChar(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
// How long the "too few coins" line stays before the offer comes back.
constexpr float kShortNoteSeconds = 2.0f;
}  // namespace

void KeyboardController::OnStart() {
  Preferences::iskeyboardInput = true;
  if (auto* checker = answerChecker.get()) correctAnswer = checker->correctAnswer;
  // Recorded before any shake, so RefuseWord has a fixed place to return the row to.
  if (auto* row = slotRow.get()) rowRest_ = row->transform().localPosition();
  if (auto* note = revealNote.get()) note->text = RevealOffer();
}

// Empty slots add nothing, so slots "C", "", "T" read as "CT"; the length alone doesn't show where
// a hole is.
std::string KeyboardController::Typed() const {
  std::string word;
  for (auto& slot : characterTexts)
    if (slot) word += slot->text;
  return word;
}

bool KeyboardController::AllFilled() const {
  for (auto& slot : characterTexts)
    if (slot && slot->text.empty()) return false;
  return true;
}

// With no empty slot the result is the slot count, an index TypeCharacter treats as a full row and
// ignores.
int KeyboardController::FirstEmptySlot() const {
  for (size_t i = 0; i < characterTexts.size(); ++i)
    if (characterTexts[i] && characterTexts[i]->text.empty()) return static_cast<int>(i);
  return static_cast<int>(characterTexts.size());
}

bool KeyboardController::EveryLetterRight() const {
  // The checker's current answer wins; the copy taken in OnStart serves only when the checker is
  // gone.
  const std::string& answer = answerChecker ? answerChecker->correctAnswer : correctAnswer;
  for (size_t i = 0; i < characterTexts.size(); ++i) {
    auto* slot = characterTexts[i].get();
    if (!slot) continue;
    if (i >= answer.size() || slot->text.size() != 1 || LowerChar(slot->text[0]) != LowerChar(answer[i])) return false;
  }
  return true;
}

void KeyboardController::RefuseWord() {
  if (auto* row = slotRow.get()) {
    // A second refusal can arrive mid-shake. Ending the old punch and restoring the rest position
    // first keeps the row from drifting sideways.
    eng::Tweens::Kill(row->transform());
    row->transform().SetLocalPosition(rowRest_);
    eng::Tweens::PunchPosition(row->transform(), {0.25f, 0, 0}, 0.45f, 8, 0.5f);
  }
  answer_choice::Play(wrongWordSound);
}

void KeyboardController::TypeCharacter(const std::string& character) {
  if (!Preferences::iskeyboardInput) return;
  if (currentIndex < 0 || currentIndex >= static_cast<int>(characterTexts.size())) return;
  if (auto* slot = characterTexts[static_cast<size_t>(currentIndex)].get()) {
    slot->object().transform().SetLocalScale({0, 0, 0});
    eng::Tweens::Scale(slot->object().transform(), {1, 1, 0}, 0.25f).SetEase(eng::Ease::OutBack);
    slot->text = character;
    slot->color = textColor;
  }
  currentIndex += 1;
  const std::string word = Typed();
  // Only an exact match (same case) is handed over: a full but wrong word just sits there.
  const bool full = currentIndex == static_cast<int>(characterTexts.size());
  if (full && word == correctAnswer) {
    if (auto* checker = answerChecker.get()) checker->CheckAnswer(word);
  } else {
    ShowEditButtons();
    if (full) RefuseWord();
  }
  key_squeeze::Key(engine());
  answer_choice::Play(keyTapSound);
}

void KeyboardController::TypeNextCorrectCharacter() {
  if (!Preferences::iskeyboardInput) return;
  auto* checker = answerChecker.get();
  const std::string answer = checker ? checker->correctAnswer : std::string{};
  for (size_t i = 0; i < characterTexts.size() && i < answer.size(); ++i) {
    auto* slot = characterTexts[i].get();
    if (!slot) continue;
    // The size test comes before slot->text[0], so the comparison only ever reads a
    // single-character slot.
    const bool wrong = slot->text.empty() || slot->text.size() != 1 || LowerChar(slot->text[0]) != LowerChar(answer[i]);
    if (!wrong) continue;
    slot->text = std::string(1, answer[i]);
    slot->color = textColor;
    // One letter per call: with answer "CAT" and slots "c", "x", "", the matching "c" is kept, "x"
    // becomes "A", and the third slot waits for the next key or reveal.
    break;
  }
  // Typing goes on at the first empty slot: after a reveal that mended an earlier letter, a
  // fixed step of one would leave a hole that typing could never fill.
  currentIndex = FirstEmptySlot();
  ShowEditButtons();
  // Unlike typing, this path makes no exact comparison: a mended "cAt" is handed over as it
  // stands, and CheckAnswer ignores case.
  if (checker && AllFilled()) checker->CheckAnswer(Typed());
}

std::string KeyboardController::RevealOffer() const {
  if (revealPrice <= 0) return "Reveal a letter";
  return "Reveal a letter (" + std::to_string(revealPrice) + " coins)";
}

void KeyboardController::BuyNextCorrectCharacter() {
  if (!Preferences::iskeyboardInput) return;
  // A word that already matches, case aside, costs nothing, since there is no letter left to mend.
  if (revealPrice > 0 && !EveryLetterRight()) {
    const int coins = Preferences::CoinsAvailable();
    if (coins < revealPrice) {
      if (auto* note = revealNote.get()) {
        note->text = "Need " + std::to_string(revealPrice) + " coins, you have " + std::to_string(coins);
        // Dropping the earlier timer gives a repeated tap the full two seconds of the shortage
        // message, instead of having the first tap's timer cut it short.
        CancelInvoke("RestoreRevealNote");
        Invoke("RestoreRevealNote", kShortNoteSeconds, [self = eng::Handle<KeyboardController>(this)] {
          if (auto* me = self.get(); me && me->revealNote) me->revealNote->text = me->RevealOffer();
        });
      }
      answer_choice::Play(wrongWordSound);
      return;
    }
    // Reached only when the balance covers the price: 5 coins at a price of 3 leave 2.
    Preferences::AddCoins(-revealPrice);
  }
  TypeNextCorrectCharacter();
}

void KeyboardController::Backspace() {
  if (!Preferences::iskeyboardInput || currentIndex < 1) return;
  // currentIndex points past the last letter, so after three letters it steps from 3 to 2 and
  // clears slot 2.
  currentIndex -= 1;
  if (currentIndex < static_cast<int>(characterTexts.size()))
    if (auto* slot = characterTexts[static_cast<size_t>(currentIndex)].get()) slot->text.clear();
  if (currentIndex == 0) HideEditButtons();
}

void KeyboardController::ClearAll() {
  if (!Preferences::iskeyboardInput) return;
  for (auto& slot : characterTexts)
    if (slot) slot->text.clear();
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
    // Ends a fade still running, so quick typing and deleting don't leave two tweens pulling the
    // same alpha in opposite directions.
    eng::Tweens::Kill(*image);
    eng::Tweens::Fade(*image, alpha, 0.3f).SetEase(ease);
  }
}
