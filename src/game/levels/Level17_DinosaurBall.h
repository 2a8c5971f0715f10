#pragma once
// A dinosaur and a ball.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/SoundManager.h"
#include <vector>
#include "engine/anim/Animator.h"
#include "game/framework/CommonLevel.h"
#include "game/kit/drag/DragComponent.h"

class Level17_DinosaurBallSounds : public SoundManager {
 public:
  Level17_DinosaurBallSounds();

  SoundData tapR;
  SoundData drag;

  void PlayTapR();
  void PlayDrag();

 protected:
  void OnStart() override;
};

class Level17_DinosaurBall : public CommonLevel {
 public:
  Level17_DinosaurBall();

  eng::Handle<Level17_DinosaurBallSounds> sound;
  std::vector<eng::Handle<DragComponent>> drags;
  eng::Handle<eng::Animator> startDinosaur;
  eng::Handle<eng::Object> endDinosaur;
  eng::Handle<eng::Object> exclamDinosaur;  // the surprise mark over the dinosaur's head
  eng::Handle<eng::Object> exclamMark;      // the mark the player drags
  eng::Handle<eng::Object> basketball;
  eng::Handle<eng::Object> hand;
  eng::Handle<eng::Object> handPos;
  eng::Handle<eng::Animator> handAnimator;

  void ExclamDinosaurSet();
  void CheckHand();
  void CallEnd(bool isWin);
};
