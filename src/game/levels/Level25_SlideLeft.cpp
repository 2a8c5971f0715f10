/*
 * Locks the arrow and then reports the win on the first frame that finds it at the limit or
 * beyond; CallEnd sends the same two reports to callers that reach it by name.
 */
#include "game/levels/Level25_SlideLeft.h"

Level25_SlideLeftSounds::Level25_SlideLeftSounds() {
  DeclareSound("drag", drag, "PlayDrag");
}

void Level25_SlideLeftSounds::OnStart() { SoundManager::OnStart(); }
void Level25_SlideLeftSounds::PlayDrag() { PlaySoundData(drag); }

Level25_SlideLeft::Level25_SlideLeft() {
  Expose("CallEnd", [this] { CallEnd(); });
}

void Level25_SlideLeft::OnUpdate() {
  if (isEnded || !arrowDrag) return;
  if (arrowDrag->transform().position().x > xLimit) return;
  isEnded = true;  // before the report, so it happens once
  // Cleared together, so the arrow is no longer held, draggable or allowed to return when the win
  // is reported.
  arrowDrag->is_dragable = false;
  arrowDrag->is_allowed_to_return = false;
  arrowDrag->isDragging = false;
  CallCorrect(0.1f);
  CallLevelComplete();
}

void Level25_SlideLeft::CallEnd() {
  CallCorrect(0.1f);
  CallLevelComplete();
}
