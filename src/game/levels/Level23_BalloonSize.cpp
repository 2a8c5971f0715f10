/*
 * Lets balloons be inflated one by one and then asks for a choice among them. BalloonSizeUp
 * accepts each index once and starts BalloonRoutine, which moves the balloon, inflates it and
 * sends it back. sizeUpCount links the two halves: TriggerPress ignores taps until it equals the
 * number of triggers, then ends in a win or a restart.
 */
#include "game/levels/Level23_BalloonSize.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

Level23_BalloonSizeSounds::Level23_BalloonSizeSounds() {
  DeclareSound("balloonPop", balloonPop, "PlayBalloonPop");
  DeclareSound("inflating", inflating, "PlayInflating");
}

void Level23_BalloonSizeSounds::OnStart() { SoundManager::OnStart(); }
void Level23_BalloonSizeSounds::PlayBalloonPop() { PlaySoundData(balloonPop); }
void Level23_BalloonSizeSounds::PlayInflating() { PlaySoundData(inflating); }

namespace {
constexpr float kFade = 0.01f;
constexpr float kMoveTime = 0.6f;
constexpr float kBeforeBlow = 0.7f;
constexpr float kInflateTime = 1.0f;
constexpr float kReturnTime = 0.2f;
constexpr float kAfterReturn = 0.6f;
}  // namespace

// An enabled animator is the record that a balloon was inflated. A bad index or an empty handle
// reads as not inflated.
bool Level23_BalloonSize::IsInflated(int index) const {
  if (index < 0 || index >= static_cast<int>(balloonAnimators.size())) return false;
  auto* animator = balloonAnimators[static_cast<size_t>(index)].get();
  return animator && animator->enabled();
}

void Level23_BalloonSize::LockDrag(int index) {
  if (index < 0 || index >= static_cast<int>(balloonDrags.size())) return;
  if (auto* drag = balloonDrags[static_cast<size_t>(index)].get()) {
    drag->is_dragable = false;
    drag->is_allowed_to_return = false;
  }
}

void Level23_BalloonSize::BoyAnimation(int index) {
  if (IsInflated(index)) return;
  if (auto* boy = boyAnimator.get()) boy->CrossFade("BoyBlow", kFade);
}

void Level23_BalloonSize::BalloonSizeUp(int index) {
  if (index < 0 || index >= static_cast<int>(balloonAnimators.size()) || IsInflated(index)) return;
  // Sizes the flags on first use; later calls with the same length keep them. They are not cleared
  // afterwards, so a balloon cannot start twice.
  sizingUp_.resize(balloonAnimators.size(), false);
  // A second report while it is on its way to the boy is the same balloon.
  if (sizingUp_[static_cast<size_t>(index)]) return;
  sizingUp_[static_cast<size_t>(index)] = true;
  LockDrag(index);
  StartRoutine(BalloonRoutine(index));
}

// Takes about 2.3 seconds: 0.7 before the blow, which covers the 0.6 move, then 1.0 of inflating
// and 0.6 after the return starts. The caller has already checked index against balloonAnimators;
// the other lists may be shorter and are checked here.
eng::Routine Level23_BalloonSize::BalloonRoutine(int index) {
  const auto i = static_cast<size_t>(index);
  auto* drag = i < balloonDrags.size() ? balloonDrags[i].get() : nullptr;
  if (drag && i < positions.size()) eng::Tweens::Move(drag->transform(), positions[i], kMoveTime);
  co_await eng::WaitSeconds{kBeforeBlow};

  if (auto* boy = boyAnimator.get()) boy->CrossFade("BoyBlow", kFade);
  if (auto* animator = balloonAnimators[i].get()) animator->SetEnabled(true);
  if (i < balloonTriggers.size())
    if (auto* trigger = balloonTriggers[i].get()) trigger->SetActive(true);
  if (auto* s = sound.get()) s->PlayInflating();
  // Counted when inflation starts, so the triggers can accept a tap before the last balloon is
  // back.
  sizeUpCount += 1;
  const bool othersLeft = sizeUpCount < static_cast<int>(balloonAnimators.size());
  co_await eng::WaitSeconds{kInflateTime};

  if (auto* boy = boyAnimator.get()) boy->CrossFade("BoyNormal", kFade);
  // Looked up again because the object may have gone during the waits, leaving the earlier pointer
  // stale.
  drag = i < balloonDrags.size() ? balloonDrags[i].get() : nullptr;
  if (drag) {
    // Balloon 0 has its own return point; the others use the drag's reset.
    if (index == 0)
      eng::Tweens::Move(drag->transform(), returnPositions, kReturnTime);
    else
      drag->ResetPosition();
  }
  co_await eng::WaitSeconds{kAfterReturn};

  LockDrag(index);
  eng::Debug::Log(othersLeft ? "If" : "Else");
}

void Level23_BalloonSize::TriggerPress(int index) {
  // The count grows per animator but is compared with the triggers, so both lists need the same
  // length. With three balloons, taps at counts 0 to 2 do nothing.
  if (sizeUpCount != static_cast<int>(balloonTriggers.size())) return;
  if (index < 0 || index >= static_cast<int>(balloonTriggers.size())) return;
  // Chosen once: the triggers go, so a second tap finds nothing to press.
  for (auto& t : balloonTriggers)
    if (auto* trigger = t.get()) trigger->SetActive(false);
  if (auto* verdict = correct.get())
    if (auto* trigger = balloonTriggers[static_cast<size_t>(index)].get()) {
      // The verdict mark takes the chosen trigger's x and y, with z set to 0. The trigger is
      // already inactive, but its position can still be read.
      auto p = trigger->transform().position();
      verdict->transform().SetPosition({p.x, p.y, 0});
    }
  if (index == correctIndex) {
    if (auto* boy = boyAnimator.get()) boy->CrossFade("BoyHappy", kFade);
    CallCorrect(0.1f);
    CallLevelComplete();
  } else {
    CallWrong(0.1f);
    CallRestart(1.5f);
  }
}
