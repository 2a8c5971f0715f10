#include "scenes/levels/TypingKeys.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "game/framework/Preferences.h"

namespace scenes::typed_answer {

void TypingKeys::OnUpdate() {
  const auto& keys = engine().system<eng::InputSystem>().keysDown();
  for (int code : keys) {
    // Checked per key: the key before may have completed the answer and locked the keyboard.
    if (Preferences::isPause || (followsKeyboardLock && !Preferences::iskeyboardInput)) return;
    auto it = buttons_.find(code);
    if (it == buttons_.end()) continue;
    if (auto* button = it->second.get()) button->Click();
  }
}

}  // namespace scenes::typed_answer
