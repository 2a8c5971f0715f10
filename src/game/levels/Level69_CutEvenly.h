#pragma once
// Cut the girl's hair evenly: lift her to the top first, then cut every strand; scissors on
// her hair before she is up there make her angry.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include <vector>

#include "engine/anim/Animator.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/EventDrag.h"
#include "game/kit/drag/FixedDrag2.h"

class Level69_CutEvenSounds : public SoundManager {
 public:
  Level69_CutEvenSounds();

  SoundData scissors;
  SoundData girlWoho;

  void PlayScissor();
  void PlayGirlWoho();
  void StopScissor();

 protected:
  void OnStart() override;
};

class Level69_CutEvenly : public CommonLevel {
 public:
  Level69_CutEvenly();

  eng::Handle<Level69_CutEvenSounds> sound;
  eng::Handle<EventDrag> scissorDrag;
  eng::Handle<eng::Animator> scissorAnimator;
  eng::Handle<FixedDrag2> girlDrag;
  bool isGirlAtPoint = false;
  std::vector<eng::Handle<eng::Animator>> hairs;  // enabling one plays its cut
  std::vector<eng::Handle<eng::Object>> hairParticles;
  eng::Handle<eng::Object> longHair;
  eng::Handle<eng::Object> shortHair;
  eng::Handle<eng::Object> shortHairBody;
  eng::Handle<eng::Object> angryBody;
  bool isEnded = false;
  int hairCount = 0;

  void ScissorEnter();
  void ScissorExit() {}
  void HairCut(int index);
  void HairParticle(int index);
  void Lose();
  void Win();

 protected:
  void OnUpdate() override;

 private:
  void StopDrags();
};
