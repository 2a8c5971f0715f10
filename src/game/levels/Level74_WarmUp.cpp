#include "game/levels/Level74_WarmUp.h"

Level74_WarmUpSounds::Level74_WarmUpSounds() {
  DeclareSound("boiling", boiling, "PlayBoil", "StopBoil");
  DeclareSound("girlWoho", girlWoho, "PlayGirlWoho");
  DeclareSound("switchEffect", switchEffect, "PlaySwitch");
}

void Level74_WarmUpSounds::OnStart() { SoundManager::OnStart(); }
void Level74_WarmUpSounds::PlayBoil() { PlaySoundData(boiling); }
void Level74_WarmUpSounds::PlayGirlWoho() { PlaySoundData(girlWoho); }
void Level74_WarmUpSounds::PlaySwitch() { PlaySoundData(switchEffect); }
void Level74_WarmUpSounds::StopBoil() { StopSoundData(boiling); }
