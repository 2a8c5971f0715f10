#pragma once
// Get the kid out of the room: he will not go for the player, but Grandma, brought to the
// door, kicks him out of it.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "game/kit/drag/FixedDrag3.h"
#include "game/levels/StagedLevel.h"

class Level56 : public StagedLevel {
 public:
  Level56();

  eng::Handle<FixedDrag3> babaG;  // Grandma; her object carries the animator with "Kick"
  eng::Handle<eng::Animator> kid;
  eng::Handle<eng::Object> kidOutPos;  // where the kick sends him, and how far he turns on the way
  std::vector<eng::Handle<eng::Object>> doorOpen;
  std::vector<eng::Handle<eng::Object>> doorClose;
  eng::AudioClipRef kick;
  eng::AudioClipRef babaLaugh;

  // Grandma reached the door.
  void OpenDoor();
  void DoorOpen();
  void CompleteLevel();
};
