/*
 * Handles a puzzle in two steps, both triggered by name. CoconutHit swaps the whole watermelon for
 * the broken one and locks the drags; TapRed locks them again and completes the level.
 */
#include "game/levels/Level22_WatermelonRed.h"

Level22_WatermelonSounds::Level22_WatermelonSounds() {
  DeclareSound("collide", collide, "PlayCollide");
  DeclareSound("drag", drag, "PlayDrag");
}

void Level22_WatermelonSounds::OnStart() { SoundManager::OnStart(); }
void Level22_WatermelonSounds::PlayCollide() { PlaySoundData(collide); }
void Level22_WatermelonSounds::PlayDrag() { PlaySoundData(drag); }

Level22_WatermelonRed::Level22_WatermelonRed() {
  Expose("CoconutHit", [this] { CoconutHit(); });
  Expose("TapRed", [this] { TapRed(); });
}

void Level22_WatermelonRed::CoconutHit() {
  watermelon->SetActive(false);
  trigger->SetActive(false);
  watermelonAfter->SetActive(true);
  sound->PlaySoundData(sound->collide);
  for (auto& d : drags) {
    if (!d) continue;
    d->is_dragable = false;
    // Clearing the flag as well covers an item that is still held at the moment of the hit.
    d->isDragging = false;
  }
}

void Level22_WatermelonRed::TapRed() {
  for (auto& d : drags) {
    if (!d) continue;
    d->is_dragable = false;
    d->is_allowed_to_return = false;
  }
  CallCorrect(0.1f);
  CallLevelComplete();
}
