#pragma once
// What the staged scene levels share: once the one right move is made, each plays a fixed
// chain of tweens, animator changes and sounds, then shows its tick object and completes.
// EnableCompletePanel is that ending: wait, show ansChecker, LevelComplete.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/framework/BaseLevel.h"

class DragComponent;

class StagedLevel : public BaseLevel {
 public:
  eng::Handle<eng::Object> ansChecker;     // the tick picture, hidden until the win
  eng::Handle<eng::Object> CompletePanel;  // kept for the scene; the logic never touches it

 protected:
  // Waits `seconds`, shows ansChecker and completes the level.
  eng::Routine EnableCompletePanel(float seconds);
  void FinishAfter(float seconds) { StartRoutine(EnableCompletePanel(seconds)); }

  // Frozen where it stands: no press is taken, a release does not glide it back, and a
  // glide back already begun stops.
  static void Lock(DragComponent* drag);
  static void Show(const eng::Handle<eng::Object>& object, bool shown);
  static void PlayClip(const eng::AudioClipRef& clip, float volume = 1);
  static void StartLoop(const eng::AudioClipRef& clip, float volume = 1);
  static void StopLoop(const eng::AudioClipRef& clip);
};
