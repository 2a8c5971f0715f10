/*
 * Declares the kettle level and its four sounds, three of which start with the level and are
 * stopped together by the switch.
 */
#pragma once
// A boiling, whistling kettle: its switch is the way to make it stop.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/particles/ParticleSystem.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/BasicDrag.h"

class Level31_TurnOffKettleSounds : public SoundManager {
 public:
  Level31_TurnOffKettleSounds();

  SoundData button;
  SoundData electricBuzz;
  SoundData boil;
  SoundData whistle;

  void PlayButton();
  void PlayElectricBuzz();
  void PlayBoil();
  void PlayWhistle();
  // Also exposed by name, so it can be called without going through PressButton.
  void StopAllLoops();

 protected:
  void OnStart() override;
};

class Level31_TurnOffKettle : public CommonLevel {
 public:
  Level31_TurnOffKettle();

  eng::Handle<Level31_TurnOffKettleSounds> sound;
  std::vector<eng::Handle<BasicDrag>> drags;
  // PressButton exchanges this for kettleAfter and hides the button; these three and `sound` must
  // be set, while `smoke` may be empty.
  eng::Handle<eng::Object> kettleBefore;
  eng::Handle<eng::Object> kettleAfter;
  eng::Handle<eng::Object> button;
  eng::Handle<eng::ParticleSystem> smoke;

  void PressButton();

 protected:
  void OnStart() override;
};
