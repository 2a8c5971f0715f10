/*
 * Declares a sound set and a level that drives it, where one placement event turns the waiting
 * scene into the winning one.
 */
#pragma once
// A truck stuck with a flat tyre; a donut is round enough to stand in for the wheel.
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"
#include "game/kit/tween/MaterialScrolling.h"

class Level1_DonutSounds : public SoundManager {
 public:
  Level1_DonutSounds();

  SoundData carMoving;
  SoundData carPuncture;
  SoundData attach;

  void PlayCarMoving();
  void PlayCarPuncture();
  void PlayAttach();
  void StopCarPuncture();
  void StopCarMoving();

 protected:
  void OnStart() override;
};

class Level1_DonutLevel : public CommonLevel {
 public:
  Level1_DonutLevel();

  eng::Handle<Level1_DonutSounds> sound;
  eng::Handle<eng::Object> donut;
  eng::Handle<MaterialScrolling> roadScroll;
  // The truck is cross-faded to another animation, while the three animators below only have their
  // playback speed changed.
  eng::Handle<eng::Animator> truck;
  eng::Handle<eng::Animator> house;
  eng::Handle<eng::Animator> tyre;
  eng::Handle<eng::Animator> cloud;

  void TruckDonutPlaced();
  // Exposed by name because TruckDonutPlaced schedules it through Invoke.
  void CarSoundOff();

 protected:
  void OnStart() override;
};
