#pragma once
// Find the girl hiding among the animals.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/FixedDrag.h"

class Level75_HiddenGirlSounds : public SoundManager {
 public:
  Level75_HiddenGirlSounds();

  SoundData drag;
  SoundData cow;
  SoundData sheep;
  SoundData girlGiggle;

  void PlayDrag();
  void PlayCow();
  void PlaySheep();
  void PlayGirlGiggle();

 protected:
  void OnStart() override;
};

// The girl is found once she is dragged up to her top limit; the animals call meanwhile.
class Level75_HiddenGirl : public CommonLevel {
 public:
  Level75_HiddenGirl();

  eng::Handle<Level75_HiddenGirlSounds> sound;
  eng::Handle<FixedDrag> girlDrag;
  eng::Handle<eng::Animator> girlAnimator;
  eng::Handle<eng::Canvas> bgCanvas;  // its own drawing order keeps the hiding place in front
  bool isChecking = true;

  void CallWin();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnHide() override;

 private:
  eng::Routine CowRoutine();
  eng::Routine SheepRoutine();
};
