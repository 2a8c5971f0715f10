#include "game/levels/Level18_Blossom.h"

Level18_BlossomSounds::Level18_BlossomSounds() {
  Expose("PlayShine", [this] { PlayShine(); });
  Expose("PlayDrag", [this] { PlayDrag(); });
}

void Level18_BlossomSounds::OnStart() { SoundManager::OnStart(); }
void Level18_BlossomSounds::PlayShine() { PlaySoundData(shine); }
void Level18_BlossomSounds::PlayDrag() { PlaySoundData(drag); }
