#pragma once
// Wake the sleeping dog by clearing the sun, not by startling it.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"
#include <vector>
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/CommonLevel.h"
#include "game/kit/drag/DragComponent.h"
#include "game/kit/tween/TweenAlphaOnce.h"

class Level2_DogWakeupSounds : public SoundManager {
 public:
  Level2_DogWakeupSounds();

  SoundData dogBark;
  SoundData dogSleeping;
  SoundData airHorn;

  void PlayDogBark();
  void PlayDogSleeping();
  void PlayAirHorn();
  void StopDogSleeping();

 protected:
  void OnStart() override;
};

class Level2_DogWakeLevel : public CommonLevel {
 public:
  Level2_DogWakeLevel();

  eng::Handle<Level2_DogWakeupSounds> sound;
  std::vector<eng::Handle<DragComponent>> dragObjects;   // the clouds
  std::vector<eng::Handle<DragComponent>> dragObjects2;  // every other movable object
  eng::Handle<DragComponent> footBall;
  eng::Handle<DragComponent> horn;
  eng::Handle<eng::Object> footBallAni;  // the ball bouncing off the dog, hidden until kicked
  eng::Handle<eng::Object> hornAni;      // the horn blasting, hidden until used
  eng::Handle<eng::SpriteRenderer> dogAwake;
  eng::Handle<eng::SpriteRenderer> dogSleep;
  eng::Handle<eng::SpriteRenderer> dogAngry;
  eng::Handle<eng::Animator> sun;
  eng::Handle<TweenAlphaOnce> darkAlpha;
  int cloudCount = 0;

  void AddCloud();
  void RemoveCloud();
  void HitFootBall();
  void HitHorn();
  void DogAngryWak();

 protected:
  void OnStart() override;

 private:
  void FreezeAll();
};
