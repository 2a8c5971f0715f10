#pragma once
// Get the soup to the girl.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"
#include "engine/anim/Animator.h"
#include "game/framework/CommonLevel.h"
#include "game/kit/drag/DragComponent.h"

class Level73_DrinkSoupSounds : public SoundManager {
 public:
  Level73_DrinkSoupSounds();

  SoundData drag;
  SoundData screwOpen;
  SoundData vaseHit;
  SoundData drink;

  void PlayDrag();
  void PlayScrewOpen();
  void PlayVaseHit();
  void PlayDrinking();
  void StopDrink();

 protected:
  void OnStart() override;
};

class Level73_DrinkSoup : public CommonLevel {
 public:
  Level73_DrinkSoup();

  eng::Handle<Level73_DrinkSoupSounds> sound;
  eng::Handle<DragComponent> soup;
  eng::Handle<eng::Object> girlAfter;  // the girl once she can drink
  eng::Handle<eng::Object> target;     // the soup's place at her lips
  eng::Handle<eng::Animator> soupAnimator;

  void SoupToGirl();
  void Win();
};
