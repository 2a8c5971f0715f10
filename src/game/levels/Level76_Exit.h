#pragma once
// Let the boy escape the fire.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"
#include <vector>
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/CommonLevel.h"
#include "game/kit/drag/DragComponent.h"

class Level76_ExitSounds : public SoundManager {
 public:
  Level76_ExitSounds();

  SoundData boyYes;
  SoundData fire;
  SoundData snake;
  SoundData waterOnFire;

  void PlayBoyYes();
  void PlayFire();
  void PlaySnake();
  void PlayWaterOnFire();
  void StopFire();

 protected:
  void OnStart() override;
};

class Level76_Exit : public CommonLevel {
 public:
  Level76_Exit();

  eng::Handle<Level76_ExitSounds> sound;
  eng::Handle<DragComponent> bucket;
  std::vector<eng::Handle<DragComponent>> drags;
  eng::Handle<eng::Object> bucketPoint;
  eng::Handle<eng::ParticleSystem> waterParticle;
  eng::Handle<eng::SpriteRenderer> fireBg;
  eng::Handle<eng::Object> fire;
  eng::Handle<eng::Object> boyBefore;
  eng::Handle<eng::Object> boyAfter;
  // Where the boy leaves through once the fire is out; none: he cheers in place.
  eng::Handle<eng::Object> exitDoor;

  void BucketOnFire();
  void Win();

 protected:
  void OnStart() override;

 private:
  eng::Routine FireExtinguish();
  bool extinguishing = false;
};
