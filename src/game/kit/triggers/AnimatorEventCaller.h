#pragma once
// Four scene-wired events that animation clips raise by name.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

class AnimatorEventCaller : public eng::Component {
 public:
  AnimatorEventCaller();

  eng::SceneEvent onCompleteEvent;
  eng::SceneEvent soundPlay;
  eng::SceneEvent loopSoundPlay;
  eng::SceneEvent stopLoopSound;

  void Complete();
  void PlaySound();
  void PlayLoopSound();
  void StopLoopSound();
};
