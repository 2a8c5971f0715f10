#include "scenes/EscapeKey.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "game/framework/Preferences.h"

namespace scenes {

void EscapeKey::Closes(eng::Object& panel, eng::Button& close) { panels_.emplace_back(&panel, &close); }

void EscapeKey::OnUpdate() {
  const auto& keys = engine().system<eng::InputSystem>().keysDown();
  // Several presses within one frame still close one panel: a frame is too short to see.
  if (std::find(keys.begin(), keys.end(), eng::RawInput::kEscape) != keys.end()) Press();
}

void EscapeKey::Press() {
  for (auto it = panels_.rbegin(); it != panels_.rend(); ++it) {
    auto* panel = it->first.get();
    if (!panel || !panel->activeInHierarchy()) continue;
    if (auto* close = it->second.get()) close->Click();
    return;  // an open panel takes Escape even while its close button is still popping in
  }
  if (Preferences::isPause) return;  // something else paused the level: leave it alone
  if (auto* b = openSettings.get(); b && b->object().activeInHierarchy()) b->Click();
}

}  // namespace scenes
