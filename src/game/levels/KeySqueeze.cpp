/*
 * Chains two scale tweens on the pressed key, the second started by the first one's completion.
 * Key and Submit differ only in depth and return time.
 */
#include "game/levels/KeySqueeze.h"

#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tween.h"

namespace key_squeeze {

namespace {
void Squeeze(eng::Engine& engine, float down, float backTime) {
  auto* pressed = engine.system<eng::InputSystem>().currentSelectedObject();
  if (!pressed) return;
  // Stops a squeeze still running from an earlier press, which would compete for the same scale.
  eng::Tweens::Kill(pressed->transform());
  eng::Handle<eng::Object> key = pressed;
  eng::Tweens::Scale(pressed->transform(), {down, down, 0}, 0.15f).SetEase(eng::Ease::Linear).OnComplete([key, backTime] {
    if (key) eng::Tweens::Scale(key->transform(), {1, 1, 0}, backTime).SetEase(eng::Ease::OutBack);
  });
}
}  // namespace

void Key(eng::Engine& engine) { Squeeze(engine, 0.93f, 0.1f); }
void Submit(eng::Engine& engine) { Squeeze(engine, 0.9f, 0.25f); }

}  // namespace key_squeeze
