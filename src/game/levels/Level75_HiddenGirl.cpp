/*
 * Lets animals call at random while the player drags the girl out of hiding. OnStart sets off two
 * endless routines, one for the cow and one for the sheep, and OnUpdate watches the girl's height.
 * Near her top limit the drag is locked, the level completes and her animation starts. OnHide ends
 * the routines.
 */
#include "game/levels/Level75_HiddenGirl.h"

#include <cmath>

#include "engine/core/Engine.h"

Level75_HiddenGirlSounds::Level75_HiddenGirlSounds() {
  DeclareSound("drag", drag, "PlayDrag");
  DeclareSound("cow", cow, "PlayCow");
  DeclareSound("sheep", sheep, "PlaySheep");
  DeclareSound("girlGiggle", girlGiggle, "PlayGirlGiggle");
}

void Level75_HiddenGirlSounds::OnStart() { SoundManager::OnStart(); }
void Level75_HiddenGirlSounds::PlayDrag() { PlaySoundData(drag); }
void Level75_HiddenGirlSounds::PlayCow() { PlaySoundData(cow); }
void Level75_HiddenGirlSounds::PlaySheep() { PlaySoundData(sheep); }
void Level75_HiddenGirlSounds::PlayGirlGiggle() { PlaySoundData(girlGiggle); }

namespace {
constexpr float kReach = 0.1f;  // inclusive
// A call every 3 or 4 whole seconds: the integer range 3..5, 5 excluded.
constexpr int kCallMin = 3;
constexpr int kCallEnd = 5;
}  // namespace

Level75_HiddenGirl::Level75_HiddenGirl() {
  Expose("CallWin", [this] { CallWin(); });
}

void Level75_HiddenGirl::OnStart() {
  StartRoutine(CowRoutine());
  StartRoutine(SheepRoutine());
}

// Waits first, so no cow is heard in the opening 3 seconds, then calls and starts a fresh copy of
// itself. Each round draws a new wait, so cow and sheep drift apart.
eng::Routine Level75_HiddenGirl::CowRoutine() {
  co_await eng::WaitSeconds{static_cast<float>(engine().random().Range(kCallMin, kCallEnd))};
  if (sound) sound->PlayCow();
  StartRoutine(CowRoutine());
}

eng::Routine Level75_HiddenGirl::SheepRoutine() {
  co_await eng::WaitSeconds{static_cast<float>(engine().random().Range(kCallMin, kCallEnd))};
  if (sound) sound->PlaySheep();
  StartRoutine(SheepRoutine());
}

void Level75_HiddenGirl::OnUpdate() {
  if (!isChecking || !girlDrag) return;
  // With a top limit of 2, a height of 1.95 is close enough and 1.8 is not. The distance is
  // absolute, so slightly above the limit counts as well.
  if (std::abs(girlDrag->transform().position().y - girlDrag->limits.maxLimit.y) > kReach) return;
  // Cleared first because she stays at the limit, and the next frame would otherwise finish the
  // level again.
  isChecking = false;
  girlDrag->is_dragable = false;
  girlDrag->is_allowed_to_return = false;
  girlDrag->isDragging = false;
  if (bgCanvas) bgCanvas->overrideSorting = false;
  if (sound) sound->PlayGirlGiggle();
  CallCorrect(0.75f);
  CallLevelComplete();
  if (girlAnimator) girlAnimator->SetEnabled(true);
}

// Neither animal routine has an end of its own, so both have to be stopped here.
void Level75_HiddenGirl::OnHide() { StopAllRoutines(); }

void Level75_HiddenGirl::CallWin() {
  CallCorrect(0.75f);
  CallLevelComplete();
}
