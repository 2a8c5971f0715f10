#pragma once
// Rain clouds fill the river so the boat can cross.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"
#include <vector>
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/CommonLevel.h"
#include "game/kit/drag/DragComponent.h"

class Level15_BoatCrossSounds : public SoundManager {
 public:
  Level15_BoatCrossSounds();

  SoundData rain;
  SoundData drag;
  SoundData thunder;

  void PlayRain();
  void PlayDrag();
  void PlayThunder();
  void StopRain();

 protected:
  void OnStart() override;
};

class Level15_BoatCross : public CommonLevel {
 public:
  Level15_BoatCross();

  eng::Handle<Level15_BoatCrossSounds> sound;
  std::vector<eng::Handle<DragComponent>> clouds;
  std::vector<eng::Handle<eng::SpriteRenderer>> darkClouds;  // the rain clouds, faded in over the placed ones
  eng::Handle<eng::Object> darkness;
  eng::Handle<eng::Object> sunBg;
  eng::Handle<eng::Object> rain;
  eng::Handle<eng::Animator> waterAnimator;
  eng::Handle<eng::Animator> boatAnimator;

  void HoldDrag(int index);
  void Rain();
  void Boat();
  void CallEnd();
};
