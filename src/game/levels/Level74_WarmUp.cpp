/*
 * Warms the soup by time spent under a lit torch. TorchOn and TorchOff turn the torch and switch
 * its light; while the light is on, OnUpdate compares the stay zone's time with its trigger time.
 * A full share leads to WarmUpComplete, which swaps the girl, parks the torch and ends the level.
 */
#include "game/levels/Level74_WarmUp.h"

#include "engine/tween/Tween.h"

Level74_WarmUpSounds::Level74_WarmUpSounds() {
  DeclareSound("boiling", boiling, "PlayBoil", "StopBoil");
  DeclareSound("girlWoho", girlWoho, "PlayGirlWoho");
  DeclareSound("switchEffect", switchEffect, "PlaySwitch");
}

void Level74_WarmUpSounds::OnStart() { SoundManager::OnStart(); }
void Level74_WarmUpSounds::PlayBoil() { PlaySoundData(boiling); }
void Level74_WarmUpSounds::PlayGirlWoho() { PlaySoundData(girlWoho); }
void Level74_WarmUpSounds::PlaySwitch() { PlaySoundData(switchEffect); }
void Level74_WarmUpSounds::StopBoil() { StopSoundData(boiling); }

namespace {
constexpr float kTurnTime = 0.3f;
constexpr float kParkTime = 0.6f;
}  // namespace

Level74_WarmUp::Level74_WarmUp() {
  Expose("TorchOn", [this] { TorchOn(); });
  Expose("TorchOff", [this] { TorchOff(); });
  Expose("WarmUpComplete", [this] { WarmUpComplete(); });
}

void Level74_WarmUp::Turn(float angle) {
  if (torch) eng::Tweens::Rotate(torch->transform(), {0, 0, angle}, kTurnTime);
}

void Level74_WarmUp::TorchOn() {
  if (isEnd) return;  // put down for good
  Turn(kOnAngle);
  if (torchlight) torchlight->SetActive(true);
  if (sound) sound->PlaySwitch();
}

void Level74_WarmUp::TorchOff() {
  if (isEnd) return;
  Turn(kOffAngle);
  if (torchlight) torchlight->SetActive(false);
  if (sound) sound->PlaySwitch();
}

void Level74_WarmUp::OnUpdate() {
  if (!torchlight || !torchlight->activeSelf() || !soupTriggerStay) return;
  // A time of 1.5 against a trigger time of 3 gives 0.5, and 3 gives 1, which completes. A trigger
  // time of 0 or less counts as 1, which also avoids dividing by zero.
  value = soupTriggerStay->triggerTime > 0 ? soupTriggerStay->time / soupTriggerStay->triggerTime : 1;
  if (value >= 1) WarmUpComplete();
}

void Level74_WarmUp::WarmUpComplete() {
  if (isEnd) return;
  if (girlAfter) girlAfter->SetActive(true);
  if (girlBefore) girlBefore->SetActive(false);
  if (sound) sound->PlayGirlWoho();
  // The drag is let go before the move below, so that the player's hand and the tween do not pull
  // the torch two ways.
  if (auto* t = torch.get()) {
    t->is_dragable = false;
    t->is_allowed_to_return = false;
    t->isDragging = false;
  }
  // Has to come before the level calls, as TorchOff does nothing once isEnd is set. Hiding the
  // light also keeps OnUpdate from getting here again.
  TorchOff();
  if (torch && torchPoint) eng::Tweens::Move(torch->transform(), torchPoint->transform().position(), kParkTime);
  CallCorrect(0.75f);
  CallLevelComplete();
  if (sound) sound->StopBoil();
}
