/*
 * Registers the level's one sound, drag, and plays it through the shared SoundManager.
 */
#include "game/levels/Level60_Categories2.h"

Level60_Categories2Sounds::Level60_Categories2Sounds() {
  DeclareSound("drag", drag, "PlayDrag");
}

void Level60_Categories2Sounds::OnStart() { SoundManager::OnStart(); }
void Level60_Categories2Sounds::PlayDrag() { PlaySoundData(drag); }
