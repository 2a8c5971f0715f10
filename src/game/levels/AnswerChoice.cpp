/*
 * Supplies the steps of an answer-choice round. AskQuestion shows the question and hands back the
 * routine that reveals the answers; MarkAnswer then records the clicked button, shows the verdict
 * and locks the answers. TakeAnswerBack depends on that recorded button, storeRef, to know which
 * tint to restore, so it belongs after MarkAnswer.
 */
#include "game/levels/AnswerChoice.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/framework/SoundManager.h"

namespace answer_choice {

eng::Object* ClickedObject(eng::Engine& engine) { return engine.system<eng::InputSystem>().currentSelectedObject(); }

void SetClickable(const Buttons& buttons, bool clickable) {
  for (auto& b : buttons)
    if (b) b->interactable = clickable;
}

void Tint(eng::Object* button, eng::Color color) {
  if (!button) return;
  if (auto* face = button->GetComponent<eng::Image>()) face->color = color;
}

// The button list is taken by value because the routine outlives the call that created it.
eng::Routine ShowOneByOne(Buttons buttons, float firstDelay, float gap) {
  co_await eng::WaitSeconds{firstDelay};
  for (size_t i = 0; i < buttons.size(); ++i) {
    // The gap falls only between buttons: with firstDelay 1 and gap 0.2, the third appears after
    // about 1.4 seconds. An empty handle still uses up its gap.
    if (i > 0) co_await eng::WaitSeconds{gap};
    if (buttons[i]) buttons[i]->object().SetActive(true);
  }
}

void TakeBack(eng::Object& picture, Buttons buttons, eng::Handle<eng::Object> clicked,
              std::optional<eng::Color> tintBack) {
  // The callback runs after the tween, when the picture may be gone, so it holds a handle rather
  // than the reference.
  eng::Handle<eng::Object> shown = &picture;
  eng::Tweens::Scale(picture.transform(), 0.0f, 0.2f)
      .SetEase(eng::Ease::InBack)
      .OnComplete([shown, buttons = std::move(buttons), clicked, tintBack] {
        if (shown) shown->SetActive(false);
        SetClickable(buttons, true);
        if (tintBack) Tint(clicked.get(), *tintBack);
      });
}

void ShowVerdict(eng::Image* checker, const std::vector<eng::SpriteRef>& ansCheck, bool isTrue) {
  if (!checker) return;
  checker->object().SetActive(true);
  const size_t shown = isTrue ? 1 : 0;
  // With too few sprites the checker is still shown, keeping the sprite it had.
  if (shown >= ansCheck.size()) return;
  checker->sprite = ansCheck[shown];
  checker->SetNativeSize();
}

void Play(const eng::AudioClipRef& clip) {
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(clip, 1);
}

}  // namespace answer_choice

eng::Routine AnswerChoiceFields::AskQuestion() {
  if (question) question->SetActive(true);
  // The question is visible at once, but the answers appear only when the caller runs the returned
  // routine.
  return answer_choice::ShowOneByOne(allAns, showAnsDelay, 0.2f);
}

void AnswerChoiceFields::MarkAnswer(eng::Engine& engine, bool isTrue) {
  storeRef = answer_choice::ClickedObject(engine);
  answer_choice::ShowVerdict(ansChecker.get(), ansCheck, isTrue);
  answer_choice::Tint(storeRef.get(), isTrue ? rightColor : wrongColor);
  answer_choice::SetClickable(allAns, false);
}

void AnswerChoiceFields::TakeAnswerBack() {
  if (auto* checker = ansChecker.get()) answer_choice::TakeBack(checker->object(), allAns, storeRef, defaultColor);
}
