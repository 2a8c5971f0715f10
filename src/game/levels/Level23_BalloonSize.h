#pragma once
// Which balloon is the biggest once inflated: the boy blows each one up, then one is chosen.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/DragComponent.h"

class Level23_BalloonSizeSounds : public SoundManager {
 public:
  Level23_BalloonSizeSounds();

  SoundData balloonPop;
  SoundData inflating;

  void PlayBalloonPop();
  void PlayInflating();

 protected:
  void OnStart() override;
};

class Level23_BalloonSize : public CommonLevel {
 public:
  eng::Handle<Level23_BalloonSizeSounds> sound;
  eng::Handle<eng::Animator> boyAnimator;
  // Per balloon: its animator (enabled, it grows), its drag (same object), the trigger shown
  // once it is inflated (tapped to choose it) and the place where the boy inflates it.
  std::vector<eng::Handle<eng::Animator>> balloonAnimators;
  std::vector<eng::Handle<DragComponent>> balloonDrags;
  std::vector<eng::Handle<eng::Object>> balloonTriggers;
  std::vector<eng::Vec3> positions;
  eng::Vec3 returnPositions;  // where balloon 0 goes back to
  int correctIndex = 0;
  int sizeUpCount = 0;

  void BoyAnimation(int index);
  void BalloonSizeUp(int index);
  void TriggerPress(int index);
  void ResetBoyDrag() {}

 private:
  bool IsInflated(int index) const;
  void LockDrag(int index);
  eng::Routine BalloonRoutine(int index);

  std::vector<bool> sizingUp_;  // a routine has started for the balloon
};
