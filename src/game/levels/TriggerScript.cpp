/*
 * Filters trigger contacts down to one chosen object, then either raises the scene's event or
 * shakes the open fridge, depending on the zoom state.
 */
#include "game/levels/TriggerScript.h"

#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"

namespace {
// The punch pushes along x only, so the fridge shakes sideways.
constexpr eng::Vec3 kShake{8, 0, 0};
constexpr float kShakeTime = 1;
constexpr int kShakeVibrato = 10;
constexpr float kShakeElasticity = 1;
}  // namespace

void TriggerScript::OnTriggerEnter2D(eng::Collider2D& other) {
  // The match is by object identity, so other colliders entering the trigger are ignored, and
  // without a refObj nothing is let in.
  if (!refObj || &other.object() != refObj.get()) return;
  auto* zoom = PinchAndMouseZoomUI::Instance.get();
  if (!zoom || zoom->zoomLocked) {
    triggerEvent.Raise();
    return;
  }
  if (auto* level = level48_Penguin.get())
    if (auto* fridge = level->fridgeOpened.get())
      eng::Tweens::PunchPosition(fridge->transform(), kShake, kShakeTime, kShakeVibrato, kShakeElasticity);
}
