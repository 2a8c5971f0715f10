/*
 * Watches an object's height each frame and wins once it comes within reach of the drag's lower
 * limit. The item hits swap the body sprite and set isMuscular, which CallWin later reads to pick
 * the final boy, so they count only if they come before the win.
 */
#include "game/levels/Level14_BoyTaller.h"

#include <cmath>

Level14_BoyTallerSounds::Level14_BoyTallerSounds() {
  DeclareSound("boyLaugh", boyLaugh, "PlayBoyLaugh");
}

void Level14_BoyTallerSounds::OnStart() { SoundManager::OnStart(); }
void Level14_BoyTallerSounds::PlayBoyLaugh() { PlaySoundData(boyLaugh); }

namespace {
constexpr float kReach = 0.1f;  // strictly closer than this
}

Level14_BoyTaller::Level14_BoyTaller() {
  Expose("HitDumbbell", [this] { HitDumbbell(); });
  Expose("HitProtein", [this] { HitProtein(); });
  Expose("HitMilk", [this] { HitMilk(); });
  Expose("CallWin", [this] { CallWin(); });
}

void Level14_BoyTaller::OnUpdate() {
  if (isEnded || !height || !drag) return;
  // With a limit of -2.0, a height of -1.95 is 0.05 away and wins, while -1.85 is 0.15 away and
  // does not.
  if (!(std::abs(height->transform().position().y - drag->limits.minLimit.y) < kReach)) return;
  // Set before the call so that later frames, with the height still in reach, do not win again.
  isEnded = true;
  CallWin();
}

void Level14_BoyTaller::CallWin() {
  if (sound) sound->PlayBoyLaugh();
  if (boyBefore) boyBefore->SetActive(false);
  if (isMuscular) {
    if (boyAfterMuscular) boyAfterMuscular->SetActive(true);
  } else if (boyAfter) {
    boyAfter->SetActive(true);
  }
  for (auto& d : drags)
    if (d) {
      d->is_dragable = false;
      d->is_allowed_to_return = false;
      d->isDragging = false;
    }
  if (drag) {
    drag->is_dragable = false;
    drag->is_allowed_to_return = false;
    drag->isDragging = false;
  }
  CallCorrect(0.75f);
  CallLevelComplete();
}

void Level14_BoyTaller::ShowBody(size_t index) {
  // Set even when the sprite is missing or the index is out of range, so the ending still changes.
  isMuscular = true;
  if (boyBodyImg && index < boyBody.size() && boyBody[index]) boyBodyImg->sprite = boyBody[index];
}

void Level14_BoyTaller::HitDumbbell() { ShowBody(1); }
void Level14_BoyTaller::HitProtein() { ShowBody(0); }
void Level14_BoyTaller::HitMilk() { ShowBody(2); }
