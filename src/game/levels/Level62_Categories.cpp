/*
 * Declares the drag sound together with the method that plays it through SoundManager.
 */
#include "game/levels/Level62_Categories.h"

Level62_CategoriesSound::Level62_CategoriesSound() {
  DeclareSound("drag", drag, "PlayDrag");
}

void Level62_CategoriesSound::OnStart() { SoundManager::OnStart(); }
void Level62_CategoriesSound::PlayDrag() { PlaySoundData(drag); }
