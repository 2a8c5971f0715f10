#pragma once
// The desktop keyboard types on a typed-answer level: a letter, digit, Backspace or Enter
// clicks the on-screen key it stands for, so the player sees the same squeeze and hears
// the same tap, and every rule of the on-screen key applies. Keys with no key on screen
// (a digit on a word level) do nothing; nothing types while a panel is open
// (Preferences::isPause) or, on a letter keyboard, once it is locked (iskeyboardInput).
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace scenes::typed_answer {

class TypingKeys : public eng::Component {
 public:
  // `code`: the engine's RawInput key code the button answers to.
  void Bind(int code, eng::Button& button) { buttons_[code] = &button; }
  // The letter kit locks its keyboard once the word is accepted; the number kit has no lock
  // (its keys stay as live as the on-screen ones).
  bool followsKeyboardLock = true;

 protected:
  void OnUpdate() override;

 private:
  std::map<int, eng::Handle<eng::Button>> buttons_;
};

}  // namespace scenes::typed_answer
