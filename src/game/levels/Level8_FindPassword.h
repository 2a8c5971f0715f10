#pragma once
// The phone's password is a pattern: laying the drawn line over the dots unlocks it.
#include <vector>

#include "engine/core/Handle.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"

class Level8_FindPasswordSounds : public SoundManager {
 public:
  Level8_FindPasswordSounds();

  SoundData yes;

  void PlayYes();

 protected:
  void OnStart() override;
};

class Level8_FindPassword : public CommonLevel {
 public:
  Level8_FindPassword();

  eng::Handle<Level8_FindPasswordSounds> sound;
  std::vector<eng::Handle<eng::Object>> onObjects;
  std::vector<eng::Handle<eng::Object>> offObjects;

  void LinePlaced();
};
