/*
 * Moves a burning stove through a fixed chain of steps: the fire sound starts with the level,
 * HandleExpose makes the knob touchable, HandleTurnOff spins it, and StoveOff kills the fire and
 * schedules CallEnd. The steps up to StoveOff do not call each other; each is exposed by name and
 * waits for an outside trigger.
 */
#include "game/levels/Level19_FireBurn.h"

#include "engine/tween/Tween.h"

Level19_FireBurnSounds::Level19_FireBurnSounds() {
  DeclareSound("fireBurn", fireBurn, "PlayFireBurn", "StopFireBurn");
  DeclareSound("fireExtinguish", fireExtinguish, "PlayFireExtinguish");
  DeclareSound("tapSpin", tapSpin, "PlayTapSpin");
}

void Level19_FireBurnSounds::OnStart() { SoundManager::OnStart(); }
void Level19_FireBurnSounds::PlayFireBurn() { PlaySoundData(fireBurn); }
void Level19_FireBurnSounds::PlayFireExtinguish() { PlaySoundData(fireExtinguish); }
void Level19_FireBurnSounds::PlayTapSpin() { PlaySoundData(tapSpin); }
void Level19_FireBurnSounds::StopFireBurn() { StopSoundData(fireBurn); }

namespace {
constexpr float kFireShrink = 1.0f;
constexpr float kEndAfter = 0.5f;
}  // namespace

Level19_FireBurn::Level19_FireBurn() {
  Expose("HandleExpose", [this] { HandleExpose(); });
  Expose("HandleTurnOff", [this] { HandleTurnOff(); });
  Expose("StoveOff", [this] { StoveOff(); });
  Expose("CallEnd", [this] { CallEnd(); });
}

void Level19_FireBurn::OnStart() {
  if (sound) sound->PlayFireBurn();
}

void Level19_FireBurn::HandleExpose() {
  if (handle) handle->SetEnabled(true);
  // The stove is pinned once the knob can be touched, so it cannot be dragged any further.
  if (stove) stove->is_dragable = false;
}

void Level19_FireBurn::HandleTurnOff() {
  // The animator's own enabled flag remembers the turn, so it must start out disabled or the first
  // touch is ignored.
  if (handleAnimator && handleAnimator->enabled()) return;  // the knob turns once
  if (alert) alert->SetActive(false);
  if (handleAnimator) handleAnimator->SetEnabled(true);
  if (sound) sound->PlayTapSpin();
}

void Level19_FireBurn::StoveOff() {
  if (sound) {
    sound->PlayFireExtinguish();
    sound->StopFireBurn();
  }
  if (fire) eng::Tweens::Scale(fire->transform(), 0.0f, kFireShrink);
  // CallEnd comes after 0.5 seconds, halfway through the one-second shrink, so the flame is still
  // closing as the level ends.
  Invoke("CallEnd", kEndAfter);
}

void Level19_FireBurn::CallEnd() {
  CallCorrect(0.75f);
  CallLevelComplete();
}
