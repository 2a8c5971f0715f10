#pragma once
// The egg held by a screw: a tap pulls the screw out, the egg rolls off its shelf and breaks;
// the egg's own animation reports its sounds and its end.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/levels/StagedLevel.h"
#include "game/kit/drag/DragComponent.h"

class Level38 : public StagedLevel {
 public:
  Level38();

  eng::Handle<DragComponent> screw;
  eng::Handle<eng::Object> screwPos;  // its local position is where the pulled screw drops
  eng::Handle<eng::Animator> eggDrop;
  eng::AudioClipRef tapScrew;
  eng::AudioClipRef eggRolling;
  eng::AudioClipRef eggbrake;

  void TapScrew();
  // Animation events of the egg.
  void EnableAnsTick();
  void TapScrewSound();
  void EggBreakSound();
  void EggRollingSound();
  void StopRollingSound();
  // Delayed call of TapScrew.
  void EnableAnimatorEggDrop();
};
