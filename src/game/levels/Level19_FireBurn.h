#pragma once
// Put out the stove fire by turning its knob.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/framework/CommonLevel.h"
#include "game/kit/drag/DragComponent.h"

class Level19_FireBurnSounds : public SoundManager {
 public:
  Level19_FireBurnSounds();

  SoundData fireBurn;
  SoundData fireExtinguish;
  SoundData tapSpin;

  void PlayFireBurn();
  void PlayFireExtinguish();
  void PlayTapSpin();
  void StopFireBurn();

 protected:
  void OnStart() override;
};

class Level19_FireBurn : public CommonLevel {
 public:
  Level19_FireBurn();

  eng::Handle<Level19_FireBurnSounds> sound;
  eng::Handle<DragComponent> stove;
  eng::Handle<eng::Collider2D> handle;  // the knob: takes touches only once exposed
  eng::Handle<eng::Object> alert;
  eng::Handle<eng::Animator> handleAnimator;
  eng::Handle<eng::Object> fire;

  void HandleExpose();
  void HandleTurnOff();
  void StoveOff();
  void CallEnd();

 protected:
  void OnStart() override;
};
