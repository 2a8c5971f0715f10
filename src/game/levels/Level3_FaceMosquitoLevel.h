#pragma once
// Mosquitoes around a face; only lifting the cap gets rid of them.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"
#include <vector>
#include "engine/anim/Animator.h"
#include "game/framework/CommonLevel.h"
#include "game/kit/drag/BasicDrag2.h"
#include "game/kit/drag/FixedDrag2.h"

class Level3_FaceMosquitoSounds : public SoundManager {
 public:
  Level3_FaceMosquitoSounds();

  SoundData buzz;
  SoundData slideUp;
  SoundData swattHit;
  SoundData spray;

  void PlayBuzz();
  void PlaySlideUp();
  void StopBuzz();
  void PlaySpray();
  void PlaySwat();

 protected:
  void OnStart() override;
};

class Level3_FaceMosquitoLevel : public CommonLevel {
 public:
  Level3_FaceMosquitoLevel();

  eng::Handle<Level3_FaceMosquitoSounds> sound;
  eng::Handle<eng::Animator> faceAnimator;
  eng::Handle<FixedDrag2> capDrag;
  std::vector<eng::Handle<BasicDrag2>> drags;        // 0: the spray, 1: the swatter
  std::vector<eng::Handle<eng::Object>> dragsPos;    // 0: where the spray sprays; 1: the swatting swatter
  std::vector<eng::Handle<eng::Object>> mosquito;
  std::vector<eng::Handle<eng::Object>> mosquitoPos;        // where each one flees to
  std::vector<eng::Handle<eng::Object>> mosquitoReturnPos;  // where each one comes back to

  void ReachTop();
  void HitSpray();
  void HitSward();
  void ResetAll();
  void ResetSpray();
  void RestSwat();
  void ReturnMosquitos();
  void PlaySwatHit();
  void EnableFace();

 private:
  void StartToolUse();
  void ReleaseTools();
  eng::Routine SprayPuffs();
};
