/*
 * Checks on each update which radishes have been pulled up and wins when the biggest is out.
 * OnUpdate locks a radish that comes near its upper limit, and a cleared is_dragable then serves
 * as the mark of a pulled one. CallWin freezes them all and swaps the before and after pictures.
 */
#include "game/levels/Level64_Radish.h"

#include <cmath>

Level64_RadishSounds::Level64_RadishSounds() {
  DeclareSound("radishPull", radishPull, "PlayRadishPull");
}

void Level64_RadishSounds::OnStart() { SoundManager::OnStart(); }
void Level64_RadishSounds::PlayRadishPull() { PlaySoundData(radishPull); }

namespace {
constexpr float kReach = 0.1f;  // inclusive
}

Level64_Radish::Level64_Radish() {
  Expose("CallWin", [this] { CallWin(); });
}

void Level64_Radish::OnUpdate() {
  if (isEnded) return;
  for (auto& drag : radishDrags) {
    if (!drag || !drag->is_dragable) continue;
    // With a limit of y = 2, a radish at 1.95 is 0.05 away and counts as out; at 1.8 it is 0.2
    // away and stays draggable.
    if (std::abs(drag->transform().position().y - drag->limits.maxLimit.y) > kReach) continue;
    drag->is_dragable = false;  // pulled out: it stays out
    drag->is_allowed_to_return = false;
    drag->isDragging = false;
  }
  if (!biggestDrag || biggestDrag->is_dragable) return;
  isEnded = true;
  CallWin();
}

void Level64_Radish::CallWin() {
  for (auto& drag : radishDrags)
    if (drag) {
      drag->is_dragable = false;
      drag->is_allowed_to_return = false;
      drag->isDragging = false;
    }
  if (before) before->SetActive(false);
  if (after) after->SetActive(true);
  CallCorrect(0.75f);
  CallLevelComplete();
}
