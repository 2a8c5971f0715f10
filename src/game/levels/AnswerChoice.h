#pragma once
// What the answer-choice levels share: the clicked button, clickability and tints of the
// answer buttons, the answers appearing one by one, and taking a verdict back.
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace answer_choice {

using Buttons = std::vector<eng::Handle<eng::Button>>;

// The button the player just clicked (the engine's currently selected UI object).
eng::Object* ClickedObject(eng::Engine& engine);
void SetClickable(const Buttons& buttons, bool clickable);
// Tints the Image on `button` (the button's face).
void Tint(eng::Object* button, eng::Color color);
// Waits `firstDelay`, then shows each button in order, `gap` seconds apart.
eng::Routine ShowOneByOne(Buttons buttons, float firstDelay, float gap);
// Scales `picture` to 0 in 0.2 s (in-back), then hides it, makes the answers clickable again
// and, when given, tints `clicked` back.
void TakeBack(eng::Object& picture, Buttons buttons, eng::Handle<eng::Object> clicked,
              std::optional<eng::Color> tintBack);
// Shows `checker` with ansCheck[1] (the tick) or ansCheck[0] (the cross) at its natural size.
void ShowVerdict(eng::Image* checker, const std::vector<eng::SpriteRef>& ansCheck, bool isTrue);
// A one-shot through the scene's sound manager at volume 1; nothing without one.
void Play(const eng::AudioClipRef& clip);

}  // namespace answer_choice

// The fields and steps the riddles with their own verdict picture share (Level10, Level11,
// Level_28_Feb): the answers come up one by one, a click shows the tick or the cross, tints
// the clicked answer and locks them all; taking it back unlocks them.
struct AnswerChoiceFields {
  float showAnsDelay = 1;
  eng::Handle<eng::Image> ansChecker;
  eng::Color wrongColor;
  eng::Color rightColor;
  eng::Color defaultColor;
  eng::Handle<eng::Object> question;
  std::vector<eng::Handle<eng::Button>> allAns;  // hidden at start
  std::vector<eng::SpriteRef> ansCheck;          // 0 the cross, 1 the tick
  eng::Handle<eng::Object> storeRef;             // the answer clicked last

 protected:
  // Shows the question; the returned routine brings the answers up.
  eng::Routine AskQuestion();
  // Remembers the clicked answer, shows the verdict, tints the answer and locks them all.
  void MarkAnswer(eng::Engine& engine, bool isTrue);
  // Shrinks the verdict away, unlocks the answers and tints the clicked one back.
  void TakeAnswerBack();
};
