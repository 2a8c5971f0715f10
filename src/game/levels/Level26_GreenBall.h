/*
 * Declares the level that swaps two balls for a third when they meet, with its sound set.
 */
#pragma once
// Blue and yellow mixed together make green.
#include <vector>

#include "engine/core/Handle.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/BasicDrag.h"

class Level26_GreenBallSounds : public SoundManager {
 public:
  Level26_GreenBallSounds();

  SoundData drag;
  SoundData answerPop;

  void PlayDrag();
  void PlayAnswerPop();

 protected:
  void OnStart() override;
};

class Level26_GreenBall : public CommonLevel {
 public:
  Level26_GreenBall();

  eng::Handle<Level26_GreenBallSounds> sound;
  std::vector<eng::Handle<BasicDrag>> drags;
  // MergeBall needs blue, yellow, green and sound all set, as it uses them unchecked; only `drags`
  // may hold empty handles.
  eng::Handle<eng::Object> blue;
  eng::Handle<eng::Object> yellow;
  eng::Handle<eng::Object> green;

  void MergeBall();
};
