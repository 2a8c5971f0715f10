#pragma once
// The player drops the key on the door, which opens (the worked example of docs/game.md).
#include "engine/core/Handle.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"

class Level90_OpenDoorSounds : public SoundManager {
 public:
  Level90_OpenDoorSounds();
  SoundData open;
  void PlayOpen();
};

class Level90_OpenDoor : public CommonLevel {
 public:
  eng::Handle<Level90_OpenDoorSounds> sound;
  void KeyUsed();
};
