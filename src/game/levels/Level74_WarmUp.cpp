#include "game/levels/Level74_WarmUp.h"

Level74_WarmUpSounds::Level74_WarmUpSounds() {
  Expose("PlayBoil", [this] { PlayBoil(); });
  Expose("PlayGirlWoho", [this] { PlayGirlWoho(); });
  Expose("PlaySwitch", [this] { PlaySwitch(); });
  Expose("StopBoil", [this] { StopBoil(); });
}

void Level74_WarmUpSounds::OnStart() { SoundManager::OnStart(); }
void Level74_WarmUpSounds::PlayBoil() { PlaySoundData(boiling); }
void Level74_WarmUpSounds::PlayGirlWoho() { PlaySoundData(girlWoho); }
void Level74_WarmUpSounds::PlaySwitch() { PlaySoundData(switchEffect); }
void Level74_WarmUpSounds::StopBoil() { StopSoundData(boiling); }
