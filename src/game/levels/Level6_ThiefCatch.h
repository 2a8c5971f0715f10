#pragma once
// The police chase a thief until the catch is reported.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include <vector>

#include "engine/anim/Animator.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"

class Level6_ThiefCatchSounds : public SoundManager {
 public:
  Level6_ThiefCatchSounds();

  SoundData police;
  SoundData policeShout;
  SoundData thiefCatch;

  void PlayPolice();
  void PlayPoliceShout();
  void PlayThiefCatch();

 protected:
  void OnStart() override;
};

// The thief runs, the police call after him every shoutTime seconds; the scene's position
// effector reports the catch.
class Level6_ThiefCatch : public CommonLevel {
 public:
  Level6_ThiefCatch();

  eng::Handle<Level6_ThiefCatchSounds> sound;
  eng::Handle<eng::Animator> thief;
  eng::Handle<eng::Animator> police;
  std::vector<eng::Handle<eng::Animator>> disableAnimators;
  std::vector<eng::Handle<eng::Object>> closeObjects;
  std::vector<eng::Handle<eng::Object>> activeObjects;
  float shoutTime = 4;
  float time = 0;
  bool updating = false;

  void AfterCatch();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void StartThief();
  void StartPolice();
  void CallPolice();
};
